// nuvri-xls-okuyucu: the helper process of the sheet reader for .xls files (see SheetReader.h).
//   nuvri-xls-okuyucu <file> <sheet>   the sheet's cells on standard output
// Exit status 0 on success, 3 for a workbook that cannot be read, 2 for a wrong call. The
// program that starts it sets its memory and time limits.
#include "platform/office/SheetCells.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("kullanım: nuvri-xls-okuyucu <dosya> <sayfa>\n", stderr);
        return 2;
    }
    bool sayi = false;
    const int sayfa = QString::fromLocal8Bit(argv[2]).toInt(&sayi);
    if (!sayi) {
        std::fputs("kullanım: nuvri-xls-okuyucu <dosya> <sayfa>\n", stderr);
        return 2;
    }
    const nuvri::office::SheetData s = nuvri::office::detail::readXlsInProcess(QString::fromLocal8Bit(argv[1]), sayfa);
    if (s.error != 0) {
        std::fprintf(stderr, "nuvri-xls-okuyucu: %s\n", s.errorText.toLocal8Bit().constData());
        return 3;
    }
    const QByteArray bayt = nuvri::office::detail::encodeSheet(s);
    if (std::fwrite(bayt.constData(), 1, size_t(bayt.size()), stdout) != size_t(bayt.size()))
        return 3;
    return std::fflush(stdout) == 0 ? 0 : 3;
}
