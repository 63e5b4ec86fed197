// The plain way to read a Jet file, the floor of the work that reads one through the program's
// reader (its helper process and private copy): libmdb in this process, every row of a table
// fetched with every column bound as libmdb's text.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace nuvri::bench {

class DuzJetOkuyucu {
public:
    // Opens the file and reads its catalogue; `tamam()` says whether it could.
    explicit DuzJetOkuyucu(const QString& dosya);
    ~DuzJetOkuyucu();
    DuzJetOkuyucu(const DuzJetOkuyucu&) = delete;
    DuzJetOkuyucu& operator=(const DuzJetOkuyucu&) = delete;

    bool tamam() const;
    // The user tables, in catalogue order.
    QStringList tablolar() const;

    // A row's values as libmdb gives them: each column's text (UTF-8, dates as
    // "yyyy-MM-dd hh:mm:ss") and its length, null for no value.
    struct Satir {
        std::vector<const char*> degerler;
        std::vector<int> boylar;
    };
    // A column of a table: its name and libmdb's type (MDB_TEXT, MDB_FLOAT, ...).
    struct Sutun {
        QString ad;
        int tur;
    };
    // Reads every row of the table (its name in any letter case); `satir` sees each one, its
    // columns as `sutunlar` gives them (filled before the first row). The rows read, -1 when the
    // file lacks the table.
    int oku(const QString& tablo, const std::function<void(const Satir&)>& satir = {},
            std::vector<Sutun>* sutunlar = nullptr);

private:
    struct Ic;
    std::unique_ptr<Ic> m;
};

// Reads every row of each named table; the rows read in all, -1 when a table is missing.
int JetTablolariniOku(const QString& dosya, const QStringList& tablolar);

} // namespace nuvri::bench
