// A data set returned by a remote query: the rows of one SELECT in the service's order, each
// with named, typed columns, read forwards. It is filled from the XML persistence format of
// recordsets (root "xml", the schema in "s:Schema", the rows as "z:row" elements of
// "rs:data"; an attribute missing from a row is Null). A set opened for writing also keeps,
// per row, the values it was read with and whether the row is new, for the write path.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <optional>

namespace nuvri::uzak {

// Column types by their recordset type codes.
enum class UzakAlanTuru : int {
    Bos = 0,
    TamSayi2 = 2,        // smallint
    TamSayi4 = 3,        // int
    Tek = 4,             // float (4 bytes)
    Cift = 5,            // float (8 bytes)
    Para = 6,            // currency
    Tarih = 7,           // date (variant date)
    Mantiksal = 11,
    Ondalik = 14,
    TamSayi1 = 16,
    IsaretsizBayt = 17,
    IsaretsizTamSayi2 = 18,
    IsaretsizTamSayi4 = 19,
    TamSayi8 = 20,
    IsaretsizTamSayi8 = 21,
    Guid = 72,
    Ikili = 128,
    SabitKarakter = 129,
    SabitGenisKarakter = 130,
    Sayisal = 131,
    VtTarih = 133,
    VtSaat = 134,
    VtZamanDamgasi = 135,
    DegiskenKarakter = 200,
    UzunKarakter = 201,
    DegiskenGenisKarakter = 202,
    UzunGenisKarakter = 203,
    DegiskenIkili = 204,
    UzunIkili = 205,
};

struct UzakAlan {
    QString ad;          // the column's name (rs:name when given, else name)
    QString nitelik;     // the attribute that carries its values in the rows
    UzakAlanTuru tur = UzakAlanTuru::DegiskenGenisKarakter;
};

class UzakKayitKumesi {
public:
    // Reads one document; nullopt and `hata` (Turkish) when it is not a data set.
    static std::optional<UzakKayitKumesi> xmldenOku(const QString& xml, QString* hata = nullptr);

    QString kaynak;  // the source name: the table queried, or the SQL

    const QList<UzakAlan>& alanlar() const { return m_alanlar; }
    int alanSirasi(const QString& ad) const;  // -1 when absent (letter case ignored)
    int RecordCount() const { return int(m_satirlar.size()); }

    // Reading forwards.
    bool EOF_() const { return m_konum >= m_satirlar.size(); }
    void MoveFirst() { m_konum = 0; }
    void MoveNext() { if (m_konum < m_satirlar.size()) ++m_konum; }
    int konum() const { return int(m_konum); }
    void konumaGit(int satir) { m_konum = std::clamp<qsizetype>(satir, 0, m_satirlar.size()); }
    // The current row's value of the column; Null when absent or past the end.
    QVariant deger(const QString& alan) const;
    QVariant ilkDeger(const QString& alan) const;  // the value it was read with
    UzakAlanTuru tur(const QString& alan) const;

    // Editing the current row (the write path).
    void AddNew();                               // a new row becomes current
    void yaz(const QString& alan, const QVariant& deger);  // adds the column when it is new
    bool yeniSatir() const;
    void CancelUpdate();                         // back to the values it was read with

private:
    struct Satir {
        QList<QVariant> degerler;
        QList<QVariant> ilkDegerler;
        bool yeni = false;
    };
    QList<UzakAlan> m_alanlar;
    QList<Satir> m_satirlar;
    qsizetype m_konum = 0;
};

}  // namespace nuvri::uzak
