// Code 39 and Code 128 bar codes, encoded by the engine itself. An encoding is the run of
// element widths in modules, starting with a bar and alternating bar/space, without quiet
// zones; the painter scales it to the control's width.
#pragma once

#include "platform/report/Layout.h"

#include <QString>

#include <vector>

namespace nuvri::report {

struct BarcodeEncoding {
    std::vector<int> modules;  // bar, space, bar, ... widths in modules
    QString error;             // empty when the value could be encoded
    bool ok() const { return error.isEmpty() && !modules.empty(); }
    int totalModules() const;
};

// Code 39: digits, capital letters, space and - . $ / + %; lower-case letters are taken as
// capitals. Start and stop '*' are added; wide elements are 3 modules, narrow 1, and
// characters are separated by a narrow space. withCheck adds the modulo 43 check character.
BarcodeEncoding encodeCode39(const QString& value, bool withCheck = false);

// Code 128 with the start set chosen for the value: set C for runs of digits, set B for
// other printable ASCII; the check symbol and the stop pattern are added.
BarcodeEncoding encodeCode128(const QString& value);

BarcodeEncoding encodeBarcode(BarcodeSymbology symbology, const QString& value);

// The symbol values that encodeCode128 writes (start, data, check), for tests and tools.
std::vector<int> code128Symbols(const QString& value, QString* error = nullptr);
// The six element widths of one Code 128 symbol value 0..106 (106 is the stop, 7 widths).
std::vector<int> code128Pattern(int symbol);

}  // namespace nuvri::report
