// Scanning through SANE: the devices the machine offers and one image acquired from one of
// them. Every call opens the SANE library and closes it again, so a device plugged in (or a
// configuration changed) since the last call is seen.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

namespace nuvri::scan {

// The outcome of an acquisition, as the photo window tells it.
inline constexpr int ScanOk = 0;
inline constexpr int ScanCancelled = -8;     // the user or the device cancelled
inline constexpr int ScanCannotStart = -50;  // no device, or it could not be opened or started
inline constexpr int ScanFailed = -1;        // any other failure while reading

struct ScanDevice {
    QString name;         // SANE's device name ("test:0")
    QString description;  // maker, model and kind, for the chooser
};

// The devices SANE finds; empty when there is none or SANE cannot start.
QList<ScanDevice> scanDevices();

struct ScanResult {
    int code = ScanCannotStart;
    QImage image;  // the picture when code is ScanOk
};

// Scans one image from the named device (empty: the first device SANE finds).
ScanResult acquire(const QString& deviceName = QString());

}  // namespace nuvri::scan
