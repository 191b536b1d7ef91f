#include "exchange/guest_csv_file.h"

#include "exchange/guest_csv_import.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tovelin::GuestCSV {

namespace {

enum class Read { ok, failed, tooLarge };

// The file's bytes, at most `limit` of them. The size a regular file
// reports refuses it before anything is read; devices and pipes report
// none (/dev/zero never ends), so every read is counted all the same.
Read readBounded(const QString& path, qint64 limit, QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Read::failed;
    const auto done = [fd](Read result) {
        ::close(fd);
        return result;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
        return done(Read::failed);
    if (S_ISREG(st.st_mode)) {
        if (st.st_size > limit)
            return done(Read::tooLarge);
        // One more byte than the size: a file that grows meanwhile shows it.
        bytes.reserve(qsizetype(st.st_size) + 1);
    }
    constexpr qint64 kChunk = 1024 * 1024;
    for (;;) {
        // One byte past the limit tells a file of exactly the limit from a
        // longer one.
        const qint64 room = std::min(kChunk, limit + 1 - qint64(bytes.size()));
        const qsizetype before = bytes.size();
        bytes.resize(before + room);
        ssize_t n;
        do {
            n = ::read(fd, bytes.data() + before, size_t(room));
        } while (n < 0 && errno == EINTR);
        bytes.resize(before + std::max<ssize_t>(n, 0));
        if (n < 0)
            return done(Read::failed);
        if (bytes.size() > limit)
            return done(Read::tooLarge);
        if (n == 0)
            return done(Read::ok);
    }
}

} // namespace

FileImport importFile(const QString& path, qint64 byteLimit, qsizetype guestLimit)
{
    using Outcome = FileImport::Outcome;
    // The bytes and then the text are let go as soon as the next form
    // exists: at the limit each is worth hundreds of megabytes.
    FileImport result;
    std::optional<QString> text;
    {
        QByteArray bytes;
        const Read read = readBounded(path, byteLimit, bytes);
        result.bytesRead = bytes.size();
        if (read == Read::failed)
            return result;
        if (read == Read::tooLarge) {
            result.outcome = Outcome::tooLarge;
            return result;
        }
        text = decode(bytes);
    }
    if (!text)
        return result;
    std::optional<QList<Guest>> guests = parse(*text, guestLimit, &result.places);
    text.reset();
    if (!guests) {
        result.outcome = Outcome::tooMany;
        return result;
    }
    result.outcome = Outcome::read;
    result.guests = std::move(*guests);
    return result;
}

QString importProblem(FileImport::Outcome outcome, qint64 byteLimit, qsizetype guestLimit)
{
    switch (outcome) {
    case FileImport::Outcome::read:
        return {};
    case FileImport::Outcome::unreadable:
        return QCoreApplication::translate("GuestCSV", "That file could not be read.");
    case FileImport::Outcome::tooLarge:
        return QCoreApplication::translate("GuestCSV",
                                           "That file is too large to import (more than %1 MB).")
            .arg(byteLimit / (1024 * 1024));
    case FileImport::Outcome::tooMany:
        return QCoreApplication::translate(
                   "GuestCSV",
                   "That file lists more than %1 guests; one import can add at most %1.")
            .arg(guestLimit);
    }
    return {};
}

} // namespace tovelin::GuestCSV
