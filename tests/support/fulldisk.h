#pragma once

#include "platform/fileio.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include <unistd.h>

// The system write of a disk with `room` bytes left: it takes what still
// fits, at most `piece` bytes a call, then fails with ENOSPC, as a full disk
// does. A negative room never runs out. Header only: the fuzz targets use it
// too.
inline SystemWrite diskWithRoom(qint64 room, qint64 piece)
{
    auto written = std::make_shared<qint64>(0);
    return [=](int fd, const char *data, qint64 size) -> qint64 {
        qint64 take = std::min(size, piece);
        if (room >= 0)
            take = std::min(take, room - *written);
        if (take <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t n = ::write(fd, data, size_t(take));
        if (n > 0)
            *written += n;
        return n;
    };
}
