/*
 * Keeps the settings that say where a field stands in a sheet, and reads the sheet by them. Labels
 * and defaults fill a two-column grid, a saved file may overwrite its second column,
 * KolonNumaralari turns that column into numbers, and SayfaTara uses these to collect rows of
 * text. The position of a label in its list is its settings row, so lists, saved files and the
 * importers' row numbers must stay in step. The attendance settings are separate, kept as one line
 * of text, and AnahtarliSatirYaz is the insert-or-update step for a keyed row.
 */
#include "imports/tablo/KolonAyarlari.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/FileWrite.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace nuvri::tablo {

// The order is a contract: entry i is settings row i + 1, and the student import refers to these
// rows by number, such as 5 for the first name and 35 for the coordinator. An entry put in the
// middle would shift all later fields and the saved files.
const QStringList& OgrenciAyarEtiketleri()
{
    static const QStringList e = {
        QStringLiteral(" Başlangıç Satırı Numarası"),
        QStringLiteral(" Mesem Öğrenci ID"),
        QStringLiteral(" Öğrenci Numarası"),
        QStringLiteral(" T.C. Kimlik Numarası"),
        QStringLiteral(" Öğrenci Adı"),
        QStringLiteral(" Öğrenci Soyadı"),
        QStringLiteral(" Öğrenci Alanı"),
        QStringLiteral(" Öğrenci Dalı"),
        QStringLiteral(" Öğrenci Sınıfı"),
        QStringLiteral(" Öğrenci Doğum Tarihi"),
        QStringLiteral(" Öğrenci Doğum Yeri"),
        QStringLiteral(" Öğrenci Telefonu"),
        QStringLiteral(" Öğrenci Cep Telefonu"),
        QStringLiteral(" Öğrenci E-Posta Adresi"),
        QStringLiteral(" Öğrenci Mezun Olduğu Okul"),
        QStringLiteral(" Öğrenci Mezun Olduğu Tarih"),
        QStringLiteral(" Baba Adı"),
        QStringLiteral(" Baba Soyadı"),
        QStringLiteral(" Baba Cep Telefonu"),
        QStringLiteral(" Anne Adı"),
        QStringLiteral(" Anne Soyadı"),
        QStringLiteral(" Anne Cep Telefonu"),
        QStringLiteral(" Veli Adı"),
        QStringLiteral(" Veli Soyadı"),
        QStringLiteral(" Veli İş Telefonu"),
        QStringLiteral(" Veli Ev Telefonu"),
        QStringLiteral(" Veli Cep Telefonu"),
        QStringLiteral(" Veli E-Posta Adresi"),
        QStringLiteral(" Öğrenci Adresi"),
        QStringLiteral(" Veli Adresi"),
        QStringLiteral(" İşe Giriş Tarihi"),
        QStringLiteral(" Öğrenci İşletmesi"),
        QStringLiteral(" Öğrenci İşletme Adresi"),
        QStringLiteral(" Öğrenci İşletme Telefonu"),
        QStringLiteral(" Öğrenci Koordinatör Öğretmeni"),
        QStringLiteral(" SGK Bakılmakla Mükellef / Belge Türü"),
        QStringLiteral("SGK İşe Başlama Tarihi"),
    };
    return e;
}

const QStringList& OgrenciAyarVarsayilanlari()
{
    static const QStringList v = [] {
        // Data starts in sheet row 2, and settings rows 2 to 10 point at sheet columns 1 to 9. The
        // list is then padded with empty texts to the full number of settings rows.
        QStringList l = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("2"),
                         QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                         QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                         QStringLiteral("9")};
        while (l.size() < kOgrenciAyarSatiri)
            l << QString();
        return l;
    }();
    return v;
}

// Entry 0 is the start row; from entry 1 on, the index equals the column of the workplace grid,
// and IsletmeSutunBasliklari takes its headers from here.
const QStringList& IsletmeAyarEtiketleri()
{
    static const QStringList e = {
        QStringLiteral(" Başlangıç Satırı Numarası"),
        QStringLiteral(" İşletme Adı"),
        QStringLiteral(" İşletme Tipi"),
        QStringLiteral(" Oda Sicil No"),
        QStringLiteral(" Cep Telefonu"),
        QStringLiteral(" Telefon"),
        QStringLiteral(" Faks"),
        QStringLiteral(" Personel Sayısı"),
        QStringLiteral(" E-Posta Adresi"),
        QStringLiteral(" Üretim Alanı"),
        QStringLiteral(" İşveren Vekili Adı Soyadı"),
        QStringLiteral(" İşveren Vekili Ünvanı"),
        QStringLiteral(" Eğitim Sorumlusu"),
        QStringLiteral(" Uzun Adres 1"),
        QStringLiteral(" Uzun Adres 2"),
        QStringLiteral(" Semt"),
        QStringLiteral(" Cadde"),
        QStringLiteral(" Bulvar"),
        QStringLiteral(" Sokak"),
        QStringLiteral(" Mahalle / Köy"),
        QStringLiteral(" Dış Kapı No"),
        QStringLiteral(" İç Kapı No"),
        QStringLiteral(" Posta Kodu"),
        QStringLiteral(" İl"),
        QStringLiteral(" İlçe"),
        QStringLiteral(" Vergi Sicil No"),
        QStringLiteral(" SGK Sicil No"),
        QStringLiteral(" T.C. Kimlik No"),
        QStringLiteral(" Banka Adı Ve Şubesi"),
        QStringLiteral(" Banka Iban No"),
        QStringLiteral(" Hesap Sahibi"),
        QStringLiteral(" Katkı Payı İstemiyor"),
    };
    return e;
}

namespace {

QString dataDosyasi(const QString& ad)
{
    // The folder is resolved first and the file name then inside the result.
    return DosyaYoluHarfDuyarsiz(
        DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Data")), ad);
}

} // namespace

QString OgrenciAyarDosyasi()
{
    return dataDosyasi(QStringLiteral("OgrenciExcelKolonlari.SS3"));
}

QString IsletmeAyarDosyasi()
{
    return dataDosyasi(QStringLiteral("IsletmeExcelKolonlari.SS3"));
}

void AyarIzgarasiKur(grid::SpreadGrid& g, const QStringList& etiketler,
                     const QStringList& varsayilanlar)
{
    g.setMaxCols(2);
    g.setMaxRows(int(etiketler.size()));
    for (int r = 1; r <= etiketler.size(); ++r) {
        g.setText(r, 1, etiketler[r - 1]);
        g.setLocked(r, 1, true);
        // value() gives an empty text past the end of the list, so without defaults the number
        // column starts blank.
        g.setText(r, 2, varsayilanlar.value(r - 1));
    }
}

void OgrenciKolonAyarlariniYukle(grid::SpreadGrid& gorunen, grid::SpreadGrid& kontrol,
                                 const QString& dosya)
{
    // A file that is missing or does not load leaves the visible grid as it was. Loading into the
    // twin keeps the file from replacing the labels and row count of the visible grid.
    if (!QFileInfo(dosya).isFile() || !kontrol.loadFromFile(dosya))
        return;
    // Stops at the shorter of the two grids. Within that range an empty cell of the file also
    // replaces a default.
    for (int r = 1; r <= gorunen.maxRows() && r <= kontrol.maxRows(); ++r)
        gorunen.setText(r, 2, kontrol.text(r, 2));
}

void IsletmeKolonAyarlariniYukle(grid::SpreadGrid& gorunen, grid::SpreadGrid& kontrol,
                                 const QString& dosya)
{
    if (!QFileInfo(dosya).isFile() || !kontrol.loadFromFile(dosya))
        return;
    // Checked after loading, so a file with another row count stays in the twin but does not reach
    // the visible grid.
    if (kontrol.maxRows() != kIsletmeAyarSatiri)
        return;
    for (int r = 1; r <= gorunen.maxRows(); ++r)
        gorunen.setText(r, 2, kontrol.text(r, 2));
}

std::vector<int> KolonNumaralari(const grid::SpreadGrid& ayarlar)
{
    // One element more than there are rows, so that settings row r can be read as n[r].
    std::vector<int> n(size_t(ayarlar.maxRows() + 1), 0);
    for (int r = 1; r <= ayarlar.maxRows(); ++r) {
        const double d = NullToZero(ayarlar.text(r, 2).trimmed());
        // Fractions are cut off, so 3.7 gives 3 and 0.5 gives 0, which counts as unset. The upper
        // limit is tested before the conversion, keeping the value within the range of int.
        n[size_t(r)] = d > 0 && d < 100000 ? int(std::floor(d)) : 0;
    }
    return n;
}

TaramaSonucu SayfaTara(const office::SheetData& sayfa, const std::vector<int>& kolonlar,
                       int anahtarSatiri, int durma)
{
    TaramaSonucu t;
    // A settings row beyond the end of the list reads as 0, the same as an unset one.
    auto kolon = [&](size_t satir) { return satir < kolonlar.size() ? kolonlar[satir] : 0; };
    const int baslangic = std::max(1, kolon(1));
    // Without a number for the key field the first sheet column decides whether a row is empty.
    const int anahtar = kolon(size_t(anahtarSatiri)) > 0 ? kolon(size_t(anahtarSatiri)) : 1;
    // Past the last used row every key cell is empty, so the scan ends there at the latest.
    const int son = std::max(sayfa.lastUsedRow(), baslangic);
    int bos = 0;
    // The extra durma rows let the count of empty keys run full after the last used row. With
    // durma 3 and keys in rows 2, 3 and 5, row 4 counts one, row 5 sets the count back to zero,
    // and the scan ends at row 8.
    for (int r = baslangic; r <= son + durma; ++r) {
        if (sayfa.cell(r, anahtar).trimmed().isEmpty()) {
            if (++bos >= durma)
                break;
            continue;
        }
        bos = 0;
        QStringList satir;
        // An unset field still adds an empty text, so item k - 2 belongs to settings row k
        // whatever else is set.
        for (size_t k = 2; k < kolonlar.size(); ++k)
            satir << (kolonlar[k] >= 1 ? sayfa.cell(r, kolonlar[k]).trimmed() : QString());
        t.satirlar.push_back(satir);
        // Skipped empty rows make the position in the result differ from the sheet row, hence the
        // separate list.
        t.sayfaSatirlari.push_back(r);
    }
    return t;
}

void SonAyiracaGoreBol(const QString& metin, const QString& ayirac, QString& birinci,
                       QString& ikinci)
{
    // The outputs are written while metin is still needed, so neither may be the same string
    // object as metin.
    birinci = metin;
    ikinci.clear();
    if (metin.isEmpty())
        return;
    // The last delimiter counts: "A B C" split at a blank gives "A B" and "C", and "A/B/C" split
    // at "/" gives "A/B" and "C".
    const qsizetype yer = metin.lastIndexOf(ayirac);
    if (yer < 0)
        return;
    birinci = metin.left(yer);
    if (birinci.endsWith(QLatin1Char(' ')))
        birinci = birinci.left(birinci.size() - 1).trimmed();
    ikinci = metin.mid(yer + ayirac.size()).trimmed();
}

const QStringList& DevamsizlikAyarVarsayilanlari()
{
    static const QStringList v = {QStringLiteral("3"), QStringLiteral("4"),  QStringLiteral("9"),
                                  QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("1"),
                                  QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("14"),
                                  QStringLiteral("15")};
    return v;
}

QString DevamsizlikAyarDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("ayarlar.txt"));
}

QStringList DevamsizlikAyarlariniOku(const QString& dosya)
{
    QFile f(dosya);
    // The defaults stand in for a file that cannot be opened; one that opens but is empty gives
    // ten empty texts.
    if (!f.open(QIODevice::ReadOnly))
        return DevamsizlikAyarVarsayilanlari();
    QString satir = QString::fromUtf8(f.readLine());
    while (satir.endsWith(QLatin1Char('\n')) || satir.endsWith(QLatin1Char('\r')))
        satir.chop(1);
    const QStringList parcalar = satir.split(QLatin1Char('@'));
    QStringList kutular;
    for (int i = 0; i < kDevamsizlikAyarSayisi; ++i)
        kutular << parcalar.value(i);
    return kutular;
}

bool DevamsizlikAyarlariniYaz(const QString& dosya, const QStringList& kutular)
{
    QByteArray satir;
    // The closing "@" makes one piece too many when the line is split again, which the reader
    // ignores by stopping at ten.
    for (int i = 0; i < kDevamsizlikAyarSayisi; ++i)
        satir += kutular.value(i).toUtf8() + '@';
    satir += "\r\n";
    return office::writeFileAtomically(dosya, satir, nullptr);
}

// Table and field names are put into the SQL text, because names cannot be bound as parameters;
// they must be fixed names from the code. The values are bound. alanlar and degerler must have the
// same length and order.
void AnahtarliSatirYaz(db::Database& db, const QString& tablo, const QString& anahtarAlani,
                       const QVariant& anahtar, const QStringList& alanlar,
                       const QVariantList& degerler)
{
    // Runs on the caller's connection, so a row added earlier in the same transaction is found and
    // updated. An existing row with no fields to set is left alone.
    const bool mevcut =
        db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(tablo, anahtarAlani),
                  {anahtar})
            .toInt() > 0;
    if (!mevcut) {
        const QStringList adlar = QStringList{anahtarAlani} + alanlar;
        const QStringList yerler(adlar.size(), QStringLiteral("?"));
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(tablo, adlar.join(QStringLiteral(", ")), yerler.join(QStringLiteral(", "))),
                   QVariantList{anahtar} + degerler);
    } else if (!alanlar.isEmpty()) {
        QStringList atamalar;
        for (const QString& a : alanlar)
            atamalar << a + QStringLiteral(" = ?");
        // The placeholders are bound by position: here the key comes last, for the WHERE clause,
        // while the insert above has it first.
        db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                       .arg(tablo, atamalar.join(QStringLiteral(", ")), anahtarAlani),
                   degerler + QVariantList{anahtar});
    }
}

} // namespace nuvri::tablo
