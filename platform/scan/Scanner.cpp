// Scanning through SANE.
#include "platform/scan/Scanner.h"

#include <sane/sane.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace nuvri::scan {

namespace {

// sane_init on construction, sane_exit on destruction.
class SaneSession {
public:
    SaneSession() { m_ok = sane_init(nullptr, nullptr) == SANE_STATUS_GOOD; }
    ~SaneSession()
    {
        // sane_exit is paired only with an initialisation that succeeded.
        if (m_ok)
            sane_exit();
    }
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};

// Owns an open device. The cancel before the close ends a scan that acquire left early and also
// finishes a completed one. It must be destroyed while the SaneSession still lives.
class SaneHandle {
public:
    explicit SaneHandle(SANE_Handle h) : m_h(h) {}
    ~SaneHandle()
    {
        if (m_h) {
            sane_cancel(m_h);
            sane_close(m_h);
        }
    }
    SaneHandle(const SaneHandle&) = delete;
    SaneHandle& operator=(const SaneHandle&) = delete;
    SANE_Handle get() const { return m_h; }

private:
    SANE_Handle m_h;
};

// Needs an open SaneSession. The list and its strings belong to SANE and do not outlive the
// session, so they are copied into QStrings. SANE_FALSE asks for network devices as well as local
// ones.
QList<ScanDevice> listDevices()
{
    QList<ScanDevice> devices;
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list)
        return devices;
    // SANE ends the list with a null pointer and gives no count.
    for (int i = 0; list[i]; ++i) {
        const SANE_Device* d = list[i];
        const QString description = QStringList{QString::fromUtf8(d->vendor), QString::fromUtf8(d->model),
                                                QString::fromUtf8(d->type)}
                                        .join(QLatin1Char(' '))
                                        .simplified();
        devices.append({QString::fromUtf8(d->name), description});
    }
    return devices;
}

int readFailure(SANE_Status status)
{
    // The caller deals with EOF beforehand, since here it would count as a failure.
    return status == SANE_STATUS_CANCELLED ? ScanCancelled : ScanFailed;
}

// One sample of a line at `index` as 0..255 (8-bit, 16-bit in the machine's order, or 1-bit
// where a set bit is black).
int sample(const uchar* line, int index, int depth)
{
    // `index` counts samples, not bytes. At depth 1 the leftmost pixel is the highest bit: in the
    // byte 0xA0 sample 0 is set and gives 0, sample 1 is clear and gives 255. At depth 16 only the
    // high byte is kept, so 0xABCD gives 0xAB; memcpy avoids a misaligned read.
    switch (depth) {
    case 1:
        return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
    case 16: {
        quint16 v;
        std::memcpy(&v, line + index * 2, 2);
        return v >> 8;
    }
    default:
        return line[index];
    }
}

// Reads all of one frame's data; the status that ended it (EOF when complete).
SANE_Status readFrame(SANE_Handle h, QByteArray& data)
{
    SANE_Byte buffer[32768];
    for (;;) {
        SANE_Int length = 0;
        // A read may return fewer bytes than the buffer holds, or none, with a good status, so
        // only the status ends the loop.
        const SANE_Status status = sane_read(h, buffer, sizeof buffer, &length);
        if (status != SANE_STATUS_GOOD)
            return status;
        data.append(reinterpret_cast<const char*>(buffer), length);
    }
}

}  // namespace

QList<ScanDevice> scanDevices()
{
    SaneSession session;
    if (!session.ok())
        return {};
    return listDevices();
}

ScanResult acquire(const QString& deviceName)
{
    SaneSession session;
    if (!session.ok())
        return {ScanCannotStart, {}};
    // The first device is looked up inside the session already open; calling scanDevices here
    // would start and exit SANE a second time under it.
    QString name = deviceName;
    if (name.isEmpty()) {
        const QList<ScanDevice> devices = listDevices();
        if (devices.isEmpty())
            return {ScanCannotStart, {}};
        name = devices.first().name;
    }
    SANE_Handle raw = nullptr;
    if (sane_open(name.toUtf8().constData(), &raw) != SANE_STATUS_GOOD || !raw)
        return {ScanCannotStart, {}};
    // Declared after the session, so it is destroyed first on every return below: the device is
    // closed before sane_exit.
    SaneHandle handle(raw);

    QImage image;
    bool last = false;
    // One pass for each frame. Grey and RGB pictures come in a single frame; a three-pass device
    // sends red, green and blue one after another, each with its own sane_start.
    while (!last) {
        const SANE_Status started = sane_start(handle.get());
        if (started != SANE_STATUS_GOOD)
            return {started == SANE_STATUS_CANCELLED ? ScanCancelled : ScanCannotStart, {}};
        SANE_Parameters p;
        // Asked after sane_start, when SANE's values are exact and no longer an estimate. The
        // checks protect the division by bytes_per_line and limit the depth to what sample can
        // read.
        if (sane_get_parameters(handle.get(), &p) != SANE_STATUS_GOOD || p.bytes_per_line <= 0 ||
            p.pixels_per_line <= 0 || (p.depth != 1 && p.depth != 8 && p.depth != 16))
            return {ScanFailed, {}};
        QByteArray data;
        const SANE_Status ended = readFrame(handle.get(), data);
        if (ended != SANE_STATUS_EOF)
            return {readFailure(ended), {}};
        last = p.last_frame;
        // The height comes from the bytes received because SANE may report an unknown line count.
        // An unfinished last line is dropped: 2500 bytes at 800 a line give 3 lines.
        const int lines = static_cast<int>(data.size() / p.bytes_per_line);
        if (lines <= 0)
            return {ScanFailed, {}};
        // A later frame of the same size keeps the image, so the channels already read survive. A
        // different size starts a new black image and loses them.
        if (image.isNull() || image.height() != lines || image.width() != p.pixels_per_line) {
            image = QImage(p.pixels_per_line, lines, QImage::Format_RGB32);
            image.fill(Qt::black);
        }
        for (int y = 0; y < lines; ++y) {
            // Lines are stepped by bytes_per_line, which may include padding after the last pixel.
            // The wider type keeps the offset of a large scan from overflowing.
            const auto* src = reinterpret_cast<const uchar*>(data.constData()) + qsizetype(y) * p.bytes_per_line;
            auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < p.pixels_per_line; ++x) {
                switch (p.format) {
                case SANE_FRAME_GRAY: {
                    const int g = sample(src, x, p.depth);
                    dst[x] = qRgb(g, g, g);
                    break;
                }
                case SANE_FRAME_RGB:
                    dst[x] = qRgb(sample(src, 3 * x, p.depth), sample(src, 3 * x + 1, p.depth),
                                  sample(src, 3 * x + 2, p.depth));
                    break;
                case SANE_FRAME_RED:
                    // A single-colour frame replaces its own channel and carries the other two
                    // over from the pixel, so the order of the three frames does not matter.
                    dst[x] = qRgb(sample(src, x, p.depth), qGreen(dst[x]), qBlue(dst[x]));
                    break;
                case SANE_FRAME_GREEN:
                    dst[x] = qRgb(qRed(dst[x]), sample(src, x, p.depth), qBlue(dst[x]));
                    break;
                case SANE_FRAME_BLUE:
                    dst[x] = qRgb(qRed(dst[x]), qGreen(dst[x]), sample(src, x, p.depth));
                    break;
                }
            }
        }
        // These frames hold the whole picture, so the loop ends here even if the device did not
        // flag the last frame.
        if (p.format == SANE_FRAME_GRAY || p.format == SANE_FRAME_RGB)
            last = true;
    }
    return {ScanOk, image};
}

}  // namespace nuvri::scan
