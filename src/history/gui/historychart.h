#pragma once

#include "history/historyseries.h"

#include <QColor>
#include <QWidget>

#include <vector>

class DesktopInterface;
class QChart;
class QChartView;
class QCheckBox;
class QDateTimeAxis;
class QLabel;
class QLineSeries;
class QPushButton;
class QRadioButton;

// The history log drawn as a chart: points, answers and critical entries per
// test over time, optionally the answers per minute, for all tests or only
// those of the current lesson choice. The data comes from buildHistorySeries;
// this widget only draws it and saves it as a picture.
class HistoryChart : public QWidget
{
    Q_OBJECT
public:
    explicit HistoryChart(DesktopInterface &desktop, QWidget *parent = nullptr);

    // The log lines to draw, oldest first.
    void setRecords(const QList<HistoryRecord> &records);
    // The lesson field of the current lesson choice (historyLessonField), for
    // the filter of the current lessons.
    void setCurrentLessons(const QString &lessonField);
    // The folder the save dialog opens in.
    void setSaveFolder(const QString &folder);

    const HistorySeries &series() const { return m_series; }
    QChart *chart() const { return m_chart; }

    static QString saveFailureText(const QString &path, const QString &reason);

public Q_SLOTS:
    // "Salva grafico...": asks for a file and writes the chart as PNG, or as
    // SVG when the name ends in ".svg".
    void saveChart();

private:
    void rebuild();
    void draw();
    void fitTimeTicks();
    QLineSeries *addLine(const QString &name, QColor color, bool markers);
    void showToolTip(QPointF point, bool entering);
    QByteArray pngBytes() const;
    QByteArray svgBytes() const;

    DesktopInterface &m_desktop;
    QList<HistoryRecord> m_records;
    QString m_currentLessons = QStringLiteral(" TUTTE");
    QString m_saveFolder;
    HistorySeries m_series;
    std::vector<qreal> m_sampleX; // x of each sample, in msecs since the epoch

    QRadioButton *m_allTestsButton;
    QRadioButton *m_currentLessonsButton;
    QCheckBox *m_answersPerMinuteBox;
    QPushButton *m_saveButton;
    QChart *m_chart;
    QChartView *m_view;
    QDateTimeAxis *m_timeAxis = nullptr;
    QLabel *m_reductionLabel;
    QLabel *m_unreadableLabel;
};
