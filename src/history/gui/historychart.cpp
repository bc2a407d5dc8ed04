/*
 * Draws the series that buildHistorySeries makes from the log records as a Qt chart and saves that
 * chart as a PNG or SVG file. setRecords and setCurrentLessons lead to rebuild, which recomputes
 * m_series and the notes under the chart and then calls draw. The answers-per-minute box calls
 * draw alone, because the series does not depend on it. Each draw discards every series and axis
 * and builds them again, refilling m_sampleX with each sample's time so that tooltips can find the
 * nearest sample. fitTimeTicks runs after each draw and whenever the plot area changes.
 */
#include "historychart.h"

#include "platform/desktop.h"
#include "platform/fileio.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCursor>
#include <QDateTimeAxis>
#include <QDir>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgGenerator>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// The lowest and highest values seen for one axis; while empty, the first add sets both bounds
// directly instead of comparing them with the initial zeros.
struct Range
{
    double min = 0, max = 0;
    bool empty = true;
    void add(double low, double high)
    {
        min = empty ? low : std::min(min, low);
        max = empty ? high : std::max(max, high);
        empty = false;
    }
};

// Puts a 5% margin on each side of the range; an empty range becomes 0 to 1, and a single value
// gets a margin of 1. For example, 800 to 1000 gives 790 to 1010 before applyNiceNumbers rounds
// the ends.
QValueAxis *valueAxis(const QString &title, Range range)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(title);
    if (range.empty)
        range = {0, 1, false};
    const double margin = range.max > range.min ? (range.max - range.min) * 0.05 : 1;
    axis->setRange(range.min - margin, range.max + margin);
    axis->applyNiceNumbers();
    return axis;
}

} // namespace

HistoryChart::HistoryChart(DesktopInterface &desktop, QWidget *parent)
    : QWidget(parent), m_desktop(desktop),
      m_allTestsButton(new QRadioButton(QStringLiteral("Tutte le prove"))),
      m_currentLessonsButton(new QRadioButton),
      m_answersPerMinuteBox(new QCheckBox(QStringLiteral("Voci al minuto"))),
      m_saveButton(new QPushButton(QStringLiteral("Salva grafico..."))), m_chart(new QChart),
      m_view(new QChartView(m_chart)), m_reductionLabel(new QLabel), m_unreadableLabel(new QLabel)
{
    m_allTestsButton->setObjectName(QStringLiteral("allTestsButton"));
    m_currentLessonsButton->setObjectName(QStringLiteral("currentLessonsButton"));
    m_answersPerMinuteBox->setObjectName(QStringLiteral("answersPerMinuteBox"));
    m_saveButton->setObjectName(QStringLiteral("saveChartButton"));
    m_reductionLabel->setObjectName(QStringLiteral("reductionLabel"));
    m_unreadableLabel->setObjectName(QStringLiteral("unreadableLabel"));
    m_view->setAccessibleName(QStringLiteral("Grafico della storia delle prove"));

    // All tests is the starting filter, so the setCurrentLessons call at the end of the
    // constructor only labels the other button and does not rebuild.
    m_allTestsButton->setChecked(true);
    // No title: the history view has its own, and a small window needs the room.
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_chart->setBackgroundRoundness(0);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_chart->setLocalizeNumbers(true);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(360, 240);

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_allTestsButton);
    controls->addWidget(m_currentLessonsButton);
    controls->addSpacing(12);
    controls->addWidget(m_answersPerMinuteBox);
    controls->addStretch();
    controls->addWidget(m_saveButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_reductionLabel);
    layout->addWidget(m_unreadableLabel);

    // A switch between the two radio buttons toggles both, so this one connection rebuilds once
    // per switch.
    connect(m_allTestsButton, &QRadioButton::toggled, this, &HistoryChart::rebuild);
    // The rate line comes from the existing m_series, so only a redraw is needed.
    connect(m_answersPerMinuteBox, &QCheckBox::toggled, this, &HistoryChart::draw);
    connect(m_saveButton, &QPushButton::clicked, this, &HistoryChart::saveChart);
    // When the plot area is resized, the number of date ticks is fitted again.
    connect(m_chart, &QChart::plotAreaChanged, this, &HistoryChart::fitTimeTicks);
    setCurrentLessons(m_currentLessons);
}

void HistoryChart::setRecords(const QList<HistoryRecord> &records)
{
    m_records = records;
    rebuild();
}

void HistoryChart::setCurrentLessons(const QString &lessonField)
{
    m_currentLessons = lessonField;
    m_currentLessonsButton->setText(
        QStringLiteral("Lezioni scelte: %1").arg(lessonField.trimmed()));
    if (m_currentLessonsButton->isChecked())
        rebuild();
}

void HistoryChart::setSaveFolder(const QString &folder)
{
    m_saveFolder = folder;
}

void HistoryChart::rebuild()
{
    const HistoryFilter filter{m_allTestsButton->isChecked(), m_currentLessons};
    m_series = buildHistorySeries(m_records, filter, HistoryDateReader());
    const QString reduction = historyReductionNote(m_series);
    // With no samples, the label says there is nothing to show; otherwise it shows the reduction
    // note and is hidden when that note is empty.
    m_reductionLabel->setText(
        m_series.samples.isEmpty() ? QStringLiteral("Nessuna prova da mostrare") : reduction);
    m_reductionLabel->setVisible(!m_reductionLabel->text().isEmpty());
    m_unreadableLabel->setText(historyUnreadableNote(m_series.unreadableLines));
    m_unreadableLabel->setVisible(m_series.unreadableLines > 0);
    draw();
}

QLineSeries *HistoryChart::addLine(const QString &name, QColor color, bool markers)
{
    auto *line = new QLineSeries;
    line->setName(name);
    line->setColor(color);
    line->setPointsVisible(markers);
    line->setMarkerSize(4);
    connect(line, &QLineSeries::hovered, this, &HistoryChart::showToolTip);
    return line;
}

void HistoryChart::draw()
{
    // removeAllSeries deletes the series, and each removed axis is deleted here, so nothing from
    // the previous draw remains; m_timeAxis is replaced further down.
    m_chart->removeAllSeries();
    for (QAbstractAxis *axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    // A positive daysPerSample means several tests were merged into each sample; the points line
    // then has no markers, and a band shows the minimum and maximum.
    const bool reduced = m_series.daysPerSample > 0;
    const bool withRate = m_answersPerMinuteBox->isChecked();

    // Fixed colours, so that a series keeps its colour whatever else is drawn.
    const QColor pointsColor(0x20, 0x60, 0xc8), answersColor(0x5a, 0xa0, 0x2c),
        criticalColor(0xe0, 0x7b, 0x10), rateColor(0x7a, 0x4c, 0xc0);
    // Markers on every test; a reduced chart has too many points for them.
    QLineSeries *points = addLine(QStringLiteral("Punti"), pointsColor, !reduced);
    QLineSeries *answers = addLine(QStringLiteral("Voci fatte"), answersColor, false);
    QLineSeries *critical = addLine(QStringLiteral("Voci critiche"), criticalColor, false);
    QLineSeries *rate =
        withRate ? addLine(QStringLiteral("Voci al minuto"), rateColor, false) : nullptr;
    // These two lines are never added to the chart themselves; they form the upper and lower edges
    // of the band's area series.
    QLineSeries *lowest = reduced ? new QLineSeries : nullptr;
    QLineSeries *highest = reduced ? new QLineSeries : nullptr;

    Range pointsRange, countRange, rateRange;
    m_sampleX.clear();
    m_sampleX.reserve(size_t(m_series.samples.size()));
    for (const HistorySample &sample : m_series.samples) {
        // x is the sample's date and time in milliseconds since the epoch; showToolTip's
        // lower_bound needs these values in ascending order.
        const qreal x = qreal(QDateTime(sample.date, sample.time).toMSecsSinceEpoch());
        m_sampleX.push_back(x);
        if (sample.points) {
            points->append(x, sample.points->value);
            // The points axis covers each sample's minimum and maximum, not only the plotted
            // value, so the band stays inside the axis.
            pointsRange.add(sample.points->min, sample.points->max);
            if (reduced) {
                lowest->append(x, sample.points->min);
                highest->append(x, sample.points->max);
            }
        }
        if (sample.answers) {
            answers->append(x, sample.answers->value);
            // Answers and critical counts share one axis, so both feed a single range.
            countRange.add(sample.answers->value, sample.answers->value);
        }
        if (sample.critical) {
            critical->append(x, sample.critical->value);
            countRange.add(sample.critical->value, sample.critical->value);
        }
        if (rate && sample.answersPerMinute) {
            rate->append(x, sample.answersPerMinute->value);
            rateRange.add(sample.answersPerMinute->value, sample.answersPerMinute->value);
        }
    }

    auto *timeAxis = new QDateTimeAxis;
    timeAxis->setTitleText(QStringLiteral("Data"));
    const QString dateFormat = QLocale().dateFormat(QLocale::ShortFormat);
    // With no samples, the axis spans the week up to midnight today, so an empty chart still has
    // dates.
    if (m_sampleX.empty()) {
        const QDateTime today(QDate::currentDate(), QTime(0, 0));
        timeAxis->setRange(today.addDays(-7), today);
    } else {
        const qreal day = 24.0 * 60 * 60 * 1000;
        qreal first = m_sampleX.front(), last = m_sampleX.back();
        // The margin is 3% of the span, but at least six hours. A single sample gets six hours on
        // each side, a 12-hour axis, and so a format with times; a 100-day span gets three days on
        // each side.
        const qreal margin = std::max((last - first) * 0.03, day / 4);
        first -= margin;
        last += margin;
        timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first)),
                           QDateTime::fromMSecsSinceEpoch(qint64(last)));
        // Spans under four days add hours and minutes, because several ticks can fall on the same
        // date.
        timeAxis->setFormat(last - first < 4 * day ? dateFormat + QStringLiteral(" HH:mm")
                                                   : dateFormat);
    }
    m_timeAxis = timeAxis;
    m_chart->addAxis(timeAxis, Qt::AlignBottom);
    // Called directly because re-adding the axes need not change the plot area, and then the
    // signal connected in the constructor would not fire.
    fitTimeTicks();

    QValueAxis *pointsAxis = valueAxis(QStringLiteral("Punti"), pointsRange);
    QValueAxis *countAxis = valueAxis(QStringLiteral("Voci"), countRange);
    // Points and counts are whole numbers, so their labels show no decimals.
    pointsAxis->setLabelFormat(QStringLiteral("%.0f"));
    countAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_chart->addAxis(pointsAxis, Qt::AlignLeft);
    m_chart->addAxis(countAxis, Qt::AlignRight);

    if (reduced) {
        auto *band = new QAreaSeries(highest, lowest);
        band->setName(QStringLiteral("Punti: minimo e massimo"));
        QColor fill = pointsColor;
        // The band uses the points colour at alpha 50 out of 255, with a thin, darker outline.
        fill.setAlpha(50);
        band->setBrush(fill);
        band->setPen(QPen(fill.darker(), 0.5));
        m_chart->addSeries(band);
        band->attachAxis(timeAxis);
        band->attachAxis(pointsAxis);
    }
    const auto attach = [&](QLineSeries *line, QValueAxis *axis) {
        m_chart->addSeries(line);
        line->attachAxis(timeAxis);
        line->attachAxis(axis);
    };
    attach(points, pointsAxis);
    attach(answers, countAxis);
    attach(critical, countAxis);
    // The points axis takes its line's colour, with darker labels, so the left axis can be matched
    // to its series.
    pointsAxis->setLinePenColor(points->color());
    pointsAxis->setLabelsColor(points->color().darker(130));
    if (rate) {
        // The rate gets a third axis, also on the right, with one decimal, since rates are
        // fractional.
        QValueAxis *rateAxis = valueAxis(QStringLiteral("Voci al minuto"), rateRange);
        rateAxis->setLabelFormat(QStringLiteral("%.1f"));
        m_chart->addAxis(rateAxis, Qt::AlignRight);
        attach(rate, rateAxis);
        rateAxis->setLinePenColor(rate->color());
    }
}

// As many dates under the chart as fit side by side, so that none is cut
// short in a small window or with a long date format.
void HistoryChart::fitTimeTicks()
{
    if (!m_timeAxis)
        return;
    // Formats one fixed date and time that has two digits in each field, in the axis format, as
    // the widest label the axis can show.
    const QString widest = m_chart->locale().toString(QDateTime(QDate(2028, 12, 28), QTime(23, 58)),
                                                      m_timeAxis->format());
    // The measured width is in the axis label font, plus 16 pixels of gap between labels.
    const int labelWidth = QFontMetrics(m_timeAxis->labelsFont()).horizontalAdvance(widest) + 16;
    // Before the first layout the plot area is not known yet: the view less the value axes.
    const qreal plotWidth = m_chart->plotArea().width() > 0 ? m_chart->plotArea().width()
                                                            : qreal(m_view->width() - 120);
    // One tick per label width of plot, plus one, kept between 2 and 7. For example, a 400-pixel
    // plot with 100-pixel labels gives 5 ticks.
    m_timeAxis->setTickCount(std::clamp(int(plotWidth / labelWidth) + 1, 2, 7));
}

void HistoryChart::showToolTip(QPointF point, bool entering)
{
    // Leaving a point, or having no samples, hides any tooltip.
    if (!entering || m_sampleX.empty()) {
        QToolTip::hideText();
        return;
    }
    // The sample nearest in time to the point under the mouse.
    const auto after = std::lower_bound(m_sampleX.begin(), m_sampleX.end(), point.x());
    // lower_bound finds the first sample at or after the mouse; past the end the last sample is
    // taken, and otherwise the earlier neighbour wins only when it is strictly closer. For samples
    // at 10 and 20, x = 14 gives 10 and x = 15 gives 20.
    auto nearest = after == m_sampleX.end() ? after - 1 : after;
    if (after != m_sampleX.begin() && after != m_sampleX.end() &&
        point.x() - *(after - 1) < *after - point.x())
        nearest = after - 1;
    // m_sampleX and m_series.samples are filled in the same loop of draw, so an index into one is
    // an index into the other.
    const HistorySample &sample = m_series.samples[nearest - m_sampleX.begin()];
    QToolTip::showText(QCursor::pos(), historySampleToolTip(sample), m_view);
}

QByteArray HistoryChart::pngBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // grab renders the view as it is now into a pixmap; the PNG goes into the byte array through
    // the buffer.
    m_view->grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray HistoryChart::svgBytes() const
{
    // The SVG's size and view box match the view in pixels; painter.end() finishes the document
    // before the bytes are returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(m_view->size());
    generator.setViewBox(QRect(QPoint(0, 0), m_view->size()));
    generator.setTitle(QStringLiteral("Storia delle prove"));
    QPainter painter(&generator);
    m_view->render(&painter);
    painter.end();
    return bytes;
}

QString HistoryChart::saveFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossibile salvare il grafico: %1: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

void HistoryChart::saveChart()
{
    QString path = m_desktop.saveFileName(
        QStringLiteral("Salva grafico"), m_saveFolder, QStringLiteral("grafico.png"),
        {QStringLiteral("Immagine PNG (*.png)"), QStringLiteral("Disegno SVG (*.svg)")});
    if (path.isEmpty())
        return;
    // The extension picks the format, ignoring case. Any other name gets ".png" appended, so
    // "grafico" becomes "grafico.png" and "grafico.jpg" becomes "grafico.jpg.png".
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!svg && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    const QByteArray bytes = svg ? svgBytes() : pngBytes();
    QString reason;
    // Empty bytes mean nothing was drawn, and no file is written. When writing the file does not
    // succeed, the message shows the path together with whatever reason holds.
    if (bytes.isEmpty())
        reason = QStringLiteral("il grafico non è stato disegnato");
    else if (replaceFileContents(path, bytes, &reason))
        return;
    m_desktop.message(saveFailureText(path, reason), {}, DesktopInterface::Buttons::Ok,
                      DesktopInterface::Icon::Critical);
}
