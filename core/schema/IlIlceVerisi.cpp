// The built-in province and district lists, read once from the data files built into the
// program (":/il_ilce/iller.tsv", ":/il_ilce/ilceler.tsv").
#include "core/schema/IlIlceVerisi.h"

#include "core/schema/Catalogue.h"
#include "platform/db/Error.h"

#include <QFile>
#include <QStringList>

namespace nuvri::schema {

namespace {

// The lines of a built-in list, split at tabs; comment lines ("#") left out. A list that
// cannot be read is a broken build, not a user's fault.
std::vector<QStringList> satirlar(const QString& kaynak, qsizetype alanSayisi)
{
    // The path names a resource inside the program, so a failure to open it ends the program
    // through qFatal instead of raising an error that a caller could handle.
    QFile dosya(kaynak);
    if (!dosya.open(QIODevice::ReadOnly))
        qFatal("Yerleşik il ve ilçe listesi okunamadı: %s", qPrintable(kaynak));
    std::vector<QStringList> sonuc;
    for (const QString& satir : QString::fromUtf8(dosya.readAll()).split(u'\n')) {
        // Also drops the empty piece that split leaves after a final line break, which would
        // otherwise fail the column count below.
        if (satir.trimmed().isEmpty() || satir.startsWith(u'#'))
            continue;
        const QStringList alanlar = satir.split(u'\t');
        // Callers index the columns without testing, so every line must have exactly the expected
        // number: 2 for provinces, 3 for districts.
        if (alanlar.size() != alanSayisi)
            qFatal("Yerleşik il ve ilçe listesinde bozuk satır: %s", qPrintable(satir));
        sonuc.push_back(alanlar);
    }
    return sonuc;
}

// Creates the table from the year database's catalogue, so the update file's province and district
// tables have the same definition as those of a year database.
void tabloOlustur(db::Database& db, const QString& ad)
{
    const db::TableDef* tablo = yilTablosu(ad);
    if (!tablo)
        throw db::Error(db::ErrorKind::NotFound, QStringLiteral("Katalogda %1 tablosu yok.").arg(ad));
    db.createTable(*tablo);
}

} // namespace

const std::vector<IlKaydi>& yerlesikIller()
{
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls do not read the list again. A line "6", tab, "ANKARA" becomes {6,
    // "ANKARA"}.
    static const std::vector<IlKaydi> iller = [] {
        std::vector<IlKaydi> v;
        for (const QStringList& a : satirlar(QStringLiteral(":/il_ilce/iller.tsv"), 2))
            v.push_back({a[0].toInt(), a[1]});
        return v;
    }();
    return iller;
}

const std::vector<IlceKaydi>& yerlesikIlceler()
{
    static const std::vector<IlceKaydi> ilceler = [] {
        std::vector<IlceKaydi> v;
        for (const QStringList& a : satirlar(QStringLiteral(":/il_ilce/ilceler.tsv"), 3))
            v.push_back({a[0].toInt(), a[1].toInt(), a[2]});
        return v;
    }();
    return ilceler;
}

int EksikIlleriEkle(db::Database& db)
{
    int eklenen = 0;
    db::Transaction islem(db);
    for (const IlKaydi& il : yerlesikIller()) {
        // The code alone decides. A province stored under the same code with another spelling
        // counts as present and is not renamed.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM Meb_Il_Tablo WHERE Meb_Il_Kodu = ? LIMIT 1"), {il.kod}).isNull())
            continue;
        db.execute(QStringLiteral("INSERT INTO Meb_Il_Tablo (Meb_Il_Kodu, Meb_Il_Adi) VALUES (?, ?)"), {il.kod, il.ad});
        ++eklenen;
    }
    // The count is returned only after the commit; an error before it undoes every province added
    // by this call.
    islem.commit();
    return eklenen;
}

QString IlIlceGuncellemeDosyasiAdi()
{
    return QStringLiteral("Guncel_il_ilce.mdb");
}

void IlIlceGuncellemeDosyasiniDoldur(db::Database& db)
{
    // Covers the tables and their rows, so a failure does not leave a partly filled update file.
    // The transaction of EksikIlleriEkle runs inside this one.
    db::Transaction islem(db);
    db.createTable(db::TableDef{QStringLiteral("SabitBilgiler"),
                                {db::FieldDef{QStringLiteral("ililceguncellendi"), db::FieldType::Text, 1}},
                                {}});
    db.execute(QStringLiteral("INSERT INTO SabitBilgiler (ililceguncellendi) VALUES ('')"));
    tabloOlustur(db, QStringLiteral("Meb_Il_Tablo"));
    tabloOlustur(db, QStringLiteral("Meb_Ilce_Tablo"));
    // The province table was created just above and is empty, so this call adds the whole built-in
    // list.
    EksikIlleriEkle(db);
    for (const IlceKaydi& ilce : yerlesikIlceler())
        db.execute(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, "
                                  "Meb_Ilce_Ilce_Adi) VALUES (?, ?, ?)"),
                   {ilce.ilKodu, ilce.ilceKodu, ilce.ad});
    islem.commit();
}

} // namespace nuvri::schema
