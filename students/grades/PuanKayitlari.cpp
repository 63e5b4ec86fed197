// Reading and saving the grades of table Puanlar.
#include "students/grades/PuanKayitlari.h"

#include "core/lib/SatirBirlestirme.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "students/grades/PuanHesabi.h"

#include <optional>

namespace nuvri {

namespace {

// Reads table Puanlar into the grade grid and saves the grid back, merging it with what other
// users stored meanwhile. The SQL, the grid columns from IlkPuan and the PuanDegerleri arrays
// share the order of PuanSutunlari. A save checks the write right and the cells before it opens
// its transaction. Given a snapshot of the grades as shown, it compares snapshot, screen and
// stored row student by student; without one it writes the screen as it stands. Only the four
// typed grades are merged, and the other five are computed again from the result.
QString baslik()
{
    return QStringLiteral("BECERİ PUANLARI KAYIT");
}

// Why one cell cannot be stored; empty when it can.
QString hucreHatasi(const PuanSutunu& s, const QString& metin)
{
    // No grade is a valid state and is stored as empty text, which is not the same as 0.
    if (metin.isEmpty())
        return {};
    // The range is tested for typed grades only; a computed one just has to fit its column.
    if (s.girilen) {
        // Whole numbers, as typed almost always, need no locale to read.
        bool tamSayi = false;
        const int deger = metin.toInt(&tamSayi);
        const std::optional<double> sayi =
            tamSayi ? std::optional<double>(deger) : TurkceSayiOku(metin);
        if (!sayi || *sayi < 0 || *sayi > 100)
            return QStringLiteral("\"%1\" 0 ile 100 arasında bir puan değil.").arg(metin);
    }
    // The range alone is not enough: "85,5" is a grade between 0 and 100 but has four characters,
    // one more than Beceri_Puani takes, while "100,00" exactly fills a column of six.
    if (metin.size() > s.uzunluk)
        return QStringLiteral("\"%1\" bu sütuna sığmıyor (en çok %2 karakter).")
            .arg(metin)
            .arg(s.uzunluk);
    return {};
}

} // namespace

// Entry i belongs to grid column IlkPuan + i and to element i of PuanDegerleri, so entries cannot
// be reordered alone. The number is the longest text in characters, and the flag marks the grades
// the user types, which are range-checked and merged.
const std::array<PuanSutunu, 9>& PuanSutunlari()
{
    static const std::array<PuanSutunu, 9> s{{
        {"Beceri_Puani", "Beceri Puanı (A)", 3, true},
        {"Beceri_Puani_Sonuc", "Etkisi %80 (B)", 6, false},
        {"IsDosyasi_Puani", "İş Dos Puanı (C)", 3, true},
        {"IsDosyasi_Puani_Sonuc", "Etkisi %20 (D)", 6, false},
        {"Toplam_Puan", "Beceri Puanı (B+D)", 6, false},
        {"Isletme_Puani_1Donem", "İşletme Puanı 1.D", 6, true},
        {"Isletme_Puani_2Donem", "İşletme Puanı 2.D", 6, true},
        {"Isletme_Puani_YilSonu", "İşletme Puanı (Y.Son)", 6, false},
        {"YilSonu_Puani", "YılSonu Beceri Puanı", 6, false},
    }};
    return s;
}

QHash<QString, PuanDegerleri> PuanlariOku()
{
    QString sql = QStringLiteral("SELECT Ogr_Numarasi");
    for (const PuanSutunu& s : PuanSutunlari())
        sql += QStringLiteral(", ") + QString::fromLatin1(s.alan);
    sql += QStringLiteral(" FROM Puanlar");
    QHash<QString, PuanDegerleri> sonuc;
    // Each row taken as the query steps, none kept.
    ogrenciDb().eachRow(sql, {}, [&sonuc](const QVariantList& r) {
        PuanDegerleri p;
        // Value 0 of the row is the student number, so grade i stands at i + 1.
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = NullTrim(r.value(static_cast<int>(i) + 1));
        // The number is the key just as stored, untrimmed. Should a number have two rows, the
        // later one read replaces the earlier.
        sonuc.insert(r.value(0).toString(), p);
    });
    return sonuc;
}

void PuanlariYerlestir(QList<QStringList>& satirlar, const QHash<QString, PuanDegerleri>& kayitli)
{
    using namespace puan_sutunu;
    for (QStringList& satir : satirlar) {
        while (satir.size() < Sayi)
            satir << QString();
        // Empties columns 5 to 9 only. A student without a stored row therefore keeps whatever the
        // caller had put in the workplace and year-end columns, 10 to 13.
        for (int sutun = BeceriA; sutun <= Toplam; ++sutun)
            satir[sutun - 1].clear();
        // The number is compared exactly, padding included, so the row must hold it in the form
        // the table has.
        const auto it = kayitli.constFind(satir.at(Numara - 1));
        if (it == kayitli.constEnd())
            continue;
        for (int i = 0; i < 9; ++i)
            satir[IlkPuan - 1 + i] = it->at(static_cast<size_t>(i));
    }
}

QString PuanDenetimHatasi(const QList<QStringList>& satirlar)
{
    using namespace puan_sutunu;
    for (qsizetype r = 0; r < satirlar.size(); ++r) {
        const QStringList& satir = satirlar.at(r);
        for (int i = 0; i < 9; ++i) {
            const PuanSutunu& s = PuanSutunlari().at(static_cast<size_t>(i));
            // The cell is trimmed as ekrandakiPuanlar trims it for the save, so the check and the
            // save see the same text. The first cell with a fault ends the search.
            const QString neden = hucreHatasi(s, NullTrim(satir.value(IlkPuan - 1 + i)));
            if (!neden.isEmpty())
                return QStringLiteral("%1. satır (%2 %3), %4 sütunu: %5")
                    .arg(r + 1)
                    .arg(satir.value(Numara - 1).trimmed(), satir.value(AdSoyad - 1).trimmed(),
                         QString::fromUtf8(s.baslik), neden);
        }
    }
    return {};
}

namespace {

// The typed grades (A, C and the two terms) of the nine, by column name: what two clerks'
// saves are merged by. The others are computed from them.
SutunDegerleri girilenPuanlar(const PuanDegerleri& p)
{
    SutunDegerleri s;
    for (size_t i = 0; i < p.size(); ++i)
        if (PuanSutunlari()[i].girilen)
            s.emplace_back(QString::fromLatin1(PuanSutunlari()[i].alan), p[i]);
    return s;
}

// The stored side of the merge: the same typed grades, but keyed by lower-case column names, where
// girilenPuanlar leaves the names as they are written in PuanSutunlari.
KayitliSatir kayitliPuanlar(const PuanDegerleri& p)
{
    KayitliSatir s;
    for (const auto& [sutun, deger] : girilenPuanlar(p))
        s.insert(sutun.toLower(), deger);
    return s;
}

const AlanEtiketleri& puanEtiketleri()
{
    static const AlanEtiketleri e{
        [](const QString& sutun) {
            // Case is ignored because a column name may come in the lower-case form made by
            // kayitliPuanlar. A name that is not found serves as its own label.
            for (const PuanSutunu& s : PuanSutunlari())
                if (sutun.compare(QLatin1String(s.alan), Qt::CaseInsensitive) == 0)
                    return QString::fromUtf8(s.baslik);
            return sutun;
        },
        {}};
    return e;
}

// Takes the nine grades out of a grid row: index 4, which is column 5, becomes element 0. Cells
// the row does not have read as empty.
PuanDegerleri ekrandakiPuanlar(const QStringList& satir)
{
    PuanDegerleri p;
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = NullTrim(satir.value(puan_sutunu::IlkPuan - 1 + static_cast<int>(i)));
    return p;
}

// The computed grades count as well as the typed ones, so two rows are the same only when
// AyniDeger accepts all nine pairs.
bool ayniPuanlar(const PuanDegerleri& a, const PuanDegerleri& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (!AyniDeger(a[i], b[i]))
            return false;
    return true;
}

// The row's grades after the merge: each typed grade this clerk's save writes from the screen,
// the others as stored, and the computed ones from those.
PuanDegerleri birlesikPuanlar(const SatirBirlestirmeSonucu& birlesme, const PuanDegerleri& ekran,
                              const PuanDegerleri& kayitli)
{
    // The arithmetic works on grid rows, so the grades are laid out as one, computed and collected
    // again. If this clerk's A = 85 is written and the stored C is 90, the total becomes 86,00,
    // which neither clerk need have seen on screen.
    QStringList satir(puan_sutunu::Sayi);
    for (size_t i = 0; i < ekran.size(); ++i) {
        const PuanSutunu& s = PuanSutunlari()[i];
        if (s.girilen)
            satir[puan_sutunu::IlkPuan - 1 + static_cast<int>(i)] =
                birlesme.yaziliyor(QString::fromLatin1(s.alan)) ? ekran[i] : kayitli[i];
    }
    SatirPuanlariniHesapla(satir);
    return ekrandakiPuanlar(satir);
}

// Builds its three statements once and uses them for each student of a save. It keeps only a
// reference to the database, so it must not outlive it, and it opens no transaction: the caller's
// has to be running for the writes to belong together.
class PuanYazici {
public:
    explicit PuanYazici(db::Database& db) : m_db(db)
    {
        m_guncelle = QStringLiteral("UPDATE Puanlar SET ");
        m_ekle = QStringLiteral("INSERT INTO Puanlar (Ogr_Numarasi");
        m_oku = QStringLiteral("SELECT ");
        for (size_t i = 0; i < PuanSutunlari().size(); ++i) {
            const QString alan = QString::fromLatin1(PuanSutunlari()[i].alan);
            // The update and the select need no comma before their first column; the insert does,
            // because the student number already stands in front.
            m_guncelle += (i ? QStringLiteral(", ") : QString()) + alan + QStringLiteral(" = ?");
            m_ekle += QStringLiteral(", ") + alan;
            m_oku += (i ? QStringLiteral(", ") : QString()) + alan;
        }
        m_guncelle += QStringLiteral(" WHERE Ogr_Numarasi = ?");
        // Ten marks: the number and the nine grades. They are written out by hand and have to
        // follow any change in the size of PuanSutunlari.
        m_ekle += QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        m_oku += QStringLiteral(" FROM Puanlar WHERE Ogr_Numarasi = ? LIMIT 1");
    }

    void yaz(const QString& numara, const PuanDegerleri& p)
    {
        // The nine grades and the number, in the update's order; the insert wants the number
        // first, which only a student without a row needs.
        QVariantList degerler;
        degerler.reserve(qsizetype(p.size()) + 1);
        for (const QString& d : p)
            degerler << d;
        degerler << numara;
        // An update that reaches no row means the student has none yet, and only then is one
        // inserted.
        if (m_db.execute(m_guncelle, degerler) == 0) {
            degerler.removeLast();
            degerler.prepend(numara);
            m_db.execute(m_ekle, degerler);
        }
    }

    std::optional<PuanDegerleri> oku(const QString& numara)
    {
        const std::vector<QVariantList> r = m_db.rows(m_oku, {numara});
        // Keeps a student without a row apart from one whose nine grades are empty; the save needs
        // this to know that a row has to be made.
        if (r.empty())
            return std::nullopt;
        PuanDegerleri p;
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = NullTrim(r.front().value(static_cast<int>(i)));
        return p;
    }

    // Asks the student table, not Puanlar, so that a student deleted or renumbered meanwhile does
    // not get a grade row under the old number.
    bool ogrenciVar(const QString& numara)
    {
        return !m_db.rows(QStringLiteral(
                              "SELECT 1 FROM OgrenciBilgisi WHERE Ogr_Numarasi = ? LIMIT 1"),
                          {numara})
                    .empty();
    }

private:
    db::Database& m_db;
    QString m_guncelle, m_ekle, m_oku;
};

QString maddeler(const QStringList& satirlar)
{
    QString metin;
    for (const QString& s : satirlar)
        metin += QStringLiteral("\n- ") + s;
    return metin;
}

// The students a save left as stored, and that the others were written.
ui::Message puanCakismaMesaji(const BirlesmeOzeti& cakisan, const BirlesmeOzeti& silinen)
{
    // The parts on conflicts and on vanished students appear only when there are any. The closing
    // sentence is always added, so the message may be shown only after the commit.
    QStringList bolumler;
    if (cakisan.cakisti()) {
        QString m =
            QStringLiteral("Şu öğrencilerin puanlarını siz ekrana getirdikten sonra başka bir "
                           "kullanıcı değiştirdi. İkinizin de değiştirdiği puanlar:\n") +
            maddeler(cakisan.cakismalar);
        // One conflict holds back the student's whole row, so his other changes are listed as
        // unsaved too.
        if (!cakisan.degisiklikler.isEmpty())
            m += QStringLiteral("\n\nBu öğrencilerde kaydedilmeyen diğer puanlarınız:\n") +
                 maddeler(cakisan.degisiklikler);
        m += QStringLiteral(
            "\n\nBu öğrencilerin hiçbir puanı kaydedilmedi; satırlarında kayıtlı puanlar "
            "yeniden gösterildi. Değişikliklerinizi kontrol edip yeniden kaydediniz.");
        bolumler << m;
    }
    if (!silinen.yazilmayanlar.isEmpty())
        bolumler << QStringLiteral(
                        "Şu öğrencileri siz ekrana getirdikten sonra başka bir kullanıcı sildi ya "
                        "da numarasını değiştirdi; girdiğiniz puanları geri yazılmadı:\n") +
                        maddeler(silinen.yazilmayanlar);
    bolumler << QStringLiteral("Diğer öğrencilerin puanları kaydedildi.");
    return ui::Message::ok(bolumler.join(QStringLiteral("\n\n")), ui::Icon::Warning,
                           QStringLiteral("Kayıt Çakışması"));
}

} // namespace

// `anlik` holds the grades as the grid showed them, by student number; `simdi` may be null.
// Cakisti still means that the students without a conflict were saved, whereas YetkiYok,
// Reddedildi and Hata leave the table as it was.
PuanKaydiSonucu PUANLARI_KAYDET(const QList<QStringList>& satirlar,
                                const std::optional<PuanAnligi>& anlik, PuanAnligi* simdi)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return PuanKaydiSonucu::YetkiYok;
    // The whole grid is checked before the first write, so one bad cell stops the save for all
    // students and the message can say that nothing was stored.
    const QString hata = PuanDenetimHatasi(satirlar);
    if (!hata.isEmpty()) {
        ui::messageBox(
            hata + QStringLiteral("\n\nHiçbir puan kaydedilmedi; düzeltip yeniden kaydediniz."),
            ui::Buttons::Ok, ui::Icon::Warning, baslik());
        return PuanKaydiSonucu::Reddedildi;
    }

    ui::BusyCursor kumSaati;
    db::Database& db = ogrenciDb();
    PuanYazici yazici(db);
    BirlesmeOzeti cakisan;
    BirlesmeOzeti silinen;
    PuanAnligi sonra;
    try {
        // Lives inside the try block, so an error leaves it uncommitted and the handler can report
        // that no grade was changed.
        db::Transaction islem(db);
        for (const QStringList& satir : satirlar) {
            // Used untrimmed for the statements and the snapshot; the trimmed form serves only the
            // blank test and the label in messages.
            const QString numara = satir.value(puan_sutunu::Numara - 1);
            if (numara.trimmed().isEmpty())
                continue;
            const PuanDegerleri ekran = ekrandakiPuanlar(satir);
            // With no snapshot there is nothing to compare, so the screen replaces the stored
            // grades, computed ones included, and no conflict can be reported.
            if (!anlik) {
                yazici.yaz(numara, ekran);
                continue;
            }
            const QString kim = numara.trimmed() + QLatin1Char(' ') +
                                satir.value(puan_sutunu::AdSoyad - 1).trimmed();
            // A student missing from the snapshot gives nine empty grades, so what stands on the
            // screen counts as a change from empty.
            const PuanDegerleri gosterilen = anlik->value(numara);
            const KayitliSatir okunan = kayitliPuanlar(gosterilen);
            const SatirAnligi satirAnligi{okunan, okunan};
            if (!yazici.ogrenciVar(numara)) {
                // Passing no stored row tells the merge that the student is gone. He is listed for
                // the message and enters neither the table nor the new snapshot.
                silinen.ekle(SatirBirlestir(satirAnligi, girilenPuanlar(ekran), std::nullopt),
                             puanEtiketleri(), kim);
                continue;
            }
            // Read inside the transaction, so the comparison is with the row as it is now and not
            // as it was when the grid was filled.
            const std::optional<PuanDegerleri> kayitli = yazici.oku(numara);
            // The merge takes a missing row as nine empty grades; `kayitli` itself still records
            // that the row has to be inserted.
            const PuanDegerleri simdiki = kayitli.value_or(PuanDegerleri{});
            const SatirBirlestirmeSonucu birlesme =
                SatirBirlestir(satirAnligi, girilenPuanlar(ekran), kayitliPuanlar(simdiki));
            if (!birlesme.yazilir()) {
                cakisan.ekle(birlesme, puanEtiketleri(), kim);
                // The new snapshot gets the stored grades, not the rejected ones, so a later save
                // can be compared with what the other user wrote.
                sonra.insert(numara, simdiki);
                continue;
            }
            // A row this clerk left alone stays as stored; a student without one gets his row, as
            // the grid showed it.
            PuanDegerleri yeni = ayniPuanlar(ekran, gosterilen)
                                     ? simdiki
                                     : birlesikPuanlar(birlesme, ekran, simdiki);
            // A row that would not change is not written again, but a missing one is made even
            // when its nine grades are empty.
            if (!kayitli || !ayniPuanlar(yeni, simdiki))
                yazici.yaz(numara, yeni);
            sonra.insert(numara, yeni);
        }
        // Conflicts do not prevent the commit; their students were passed over above and the rest
        // is stored here.
        islem.commit();
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Puanlar kaydedilemedi; hiçbir puan değiştirilmedi.\n\n") +
                           e.message(),
                       ui::Buttons::Ok, ui::Icon::Critical, baslik());
        return PuanKaydiSonucu::Hata;
    }
    // Reached only after a commit, so the caller's snapshot survives a failed save. A save without
    // `anlik` collects nothing and hands back an empty one.
    if (simdi)
        *simdi = sonra;
    // Reported after the commit, so no transaction stays open while the user reads the message.
    if (cakisan.cakisti() || !silinen.yazilmayanlar.isEmpty()) {
        ui::messageBox(puanCakismaMesaji(cakisan, silinen));
        return PuanKaydiSonucu::Cakisti;
    }
    return PuanKaydiSonucu::Kaydedildi;
}

} // namespace nuvri
