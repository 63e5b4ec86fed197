// The student search across schools and years, and the copy of a found student.
#include "students/bulk/OgrenciArama.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciFoto.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace nuvri {

namespace {

// The photos of the working school's photo folder by TC number: for each number the first file
// (by name) named the number, a dot and any extension. The folder is read once per school.
class FotoKlasoru {
public:
    // The photo of the TC number, empty when it has none. Only an 11-digit number is looked up.
    QString yol(const QString& tc)
    {
        // Checked before the folder is read, so a school whose students have no well-formed TC
        // number costs no directory scan.
        if (!TcKimlikNoBicimindeMi(tc))
            return {};
        if (!m_okundu) {
            // Set before the scan, so an empty folder is not read again for the next student.
            m_okundu = true;
            const QDir klasor(OgrenciResimKlasoru());
            for (const QString& ad : klasor.entryList(QDir::Files, QDir::Name)) {
                const int nokta = ad.indexOf(u'.');
                // Names are taken up to the first dot, and a name that starts with a dot is
                // ignored. The files come sorted by name and the first one wins: of
                // "12345678901.bmp" and "12345678901.jpg", the .bmp is kept.
                if (nokta > 0 && !m_dosyalar.contains(ad.left(nokta)))
                    m_dosyalar.insert(ad.left(nokta), klasor.filePath(ad));
            }
        }
        // The map returns an empty path for a number without a file.
        return m_dosyalar.value(tc.trimmed());
    }

private:
    bool m_okundu = false;
    QHash<QString, QString> m_dosyalar;
};

// The students of the working school's open year database that match every given value.
void okuldaAra(const AramaIstegi& istek, const QString& okulAdi, const QString& okulNo,
               const QString& yil, QList<BulunanOgrenci>& bulunanlar)
{
    // At least one search value must be filled in, otherwise the WHERE clause would have no
    // condition. OgrenciAra guarantees this by returning early on bos().
    QStringList kosullar;
    QVariantList degerler;
    // Adds a condition and its bound value together, which keeps placeholders and values in step;
    // a blank value adds neither. For the first name "Ali" it adds "trim(coalesce(Ogr_Adi, ''))
    // COLLATE TR = ?" and binds "Ali".
    const auto kosul = [&](const char* sutun, const QString& deger, bool harfDuyarsiz) {
        if (deger.trimmed().isEmpty())
            return;
        kosullar << QStringLiteral("trim(coalesce(%1, ''))%2 = ?")
                        .arg(QString::fromLatin1(sutun),
                             harfDuyarsiz ? QStringLiteral(" COLLATE TR") : QString());
        degerler << deger.trimmed();
    };
    // Number and TC number must match exactly, while the names ignore letter case.
    kosul("Ogr_Numarasi", istek.numara, false);
    kosul("Ogr_Mernis", istek.tc, false);
    kosul("Ogr_Adi", istek.adi, true);
    kosul("Ogr_Soyadi", istek.soyadi, true);
    // Created anew for each call because the photo folder belongs to the school being searched; a
    // map kept across schools would return another school's files.
    FotoKlasoru fotolar;
    for (const QVariantList& r : ogrenciDb().rows(
             QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM "
                            "OgrenciBilgisi "
                            "WHERE ") +
                 kosullar.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY rowid"),
             degerler)) {
        BulunanOgrenci b;
        b.okulAdi = okulAdi;
        // The trimmed number and names serve later as the key by which OgrenciyiBuKurumaAktar
        // finds the student again; kOgrenciKosulu trims the stored side to match.
        b.numara = NullTrim(r.value(0));
        b.tc = NullTrim(r.value(1));
        b.adi = NullTrim(r.value(2));
        b.soyadi = NullTrim(r.value(3));
        b.sinif = NullTrim(r.value(4));
        b.fotoYolu = fotolar.yol(b.tc);
        b.okulNo = okulNo;
        b.yil = yil;
        bulunanlar.append(b);
    }
}

// One school in one school year. A school registered for several years gives a row for each, and
// each is searched separately.
struct OkulSatiri {
    QString no;
    QString ad;
    QString dersYili;
};

// Without chosen periods the schools of the session's current school year are taken, otherwise
// those of the given periods.
QList<OkulSatiri> aranacakOkullar(const QStringList& donemler)
{
    QString sql =
        QStringLiteral("SELECT OkulNo, OkulAdi, OkulDersYili FROM Okullar WHERE OkulDersYili ");
    QVariantList degerler;
    if (donemler.isEmpty()) {
        // The school number is stored as text; the cast puts 9 before 10, and the plain text
        // settles ties.
        sql += QStringLiteral("= ? ORDER BY CAST(trim(OkulNo) AS INTEGER), OkulNo");
        degerler << oturum().gDersYili;
    } else {
        // One placeholder per period: two periods give "IN (?,?)".
        sql += QStringLiteral("IN (") +
               QStringList(donemler.size(), QStringLiteral("?")).join(u',') +
               QStringLiteral(") ORDER BY CAST(trim(OkulNo) AS INTEGER), OkulNo, OkulDersYili");
        for (const QString& d : donemler)
            degerler << d;
    }
    QList<OkulSatiri> okullar;
    for (const QVariantList& r : kurumDb().rows(sql, degerler))
        okullar.append({NullTrim(r.value(0)), NullTrim(r.value(1)), NullTrim(r.value(2))});
    return okullar;
}

// The student key of a found row in the database he came from: number and names trimmed.
const QString kOgrenciKosulu =
    QStringLiteral("trim(coalesce(Ogr_Numarasi, '')) = ? AND trim(coalesce(Ogr_Adi, '')) "
                   "= ? AND trim(coalesce(Ogr_Soyadi, '')) = ?");

void bildir(const QString& metin, ui::Icon simge = ui::Icon::Warning)
{
    ui::messageBox(metin, ui::Buttons::Ok, simge, QStringLiteral("Uyarı"));
}

} // namespace

// Blanks count as empty, as they do in okuldaAra, so a request that passes here yields at least
// one condition. The periods do not count: they choose the schools, not the students.
bool AramaIstegi::bos() const
{
    return numara.trimmed().isEmpty() && tc.trimmed().isEmpty() && adi.trimmed().isEmpty() &&
           soyadi.trimmed().isEmpty();
}

QStringList AramaDonemleri()
{
    QStringList donemler;
    // Trimming before DISTINCT makes two spellings that differ only in outer blanks one period.
    for (const QVariantList& r :
         kurumDb().rows(QStringLiteral("SELECT DISTINCT trim(OkulDersYili) FROM Okullar WHERE "
                                       "trim(coalesce(OkulDersYili, '')) <> '' "
                                       "ORDER BY 1")))
        donemler << r.value(0).toString();
    return donemler;
}

AramaSonucu OgrenciAra(const AramaIstegi& istek)
{
    AramaSonucu sonuc;
    if (istek.bos())
        return sonuc;
    // The list is complete before the first switch, so the session's own school year is still the
    // current one when it is used as the default.
    const QList<OkulSatiri> okullar = aranacakOkullar(istek.donemler);
    // Moves the session from school to school; ogrenciDb() and the session's school number then
    // refer to the school being searched.
    OkulGecisi gecis;
    for (const OkulSatiri& okul : okullar) {
        // The try block sits inside the loop, so a school that cannot be read is noted with its
        // error and the next one is still searched.
        try {
            // The search reads each school's student table alone: neither the shared
            // recordsets nor the settings of the schools it passes are needed.
            if (!gecis.OkulaGec(okul.no, okul.dersYili, OkulGecisi::Acilis::YilTablolari))
                continue;
            // The first four characters are kept as the year: "2024-2025" gives "2024", from which
            // the copy later builds the path of the year database.
            okuldaAra(istek, okul.ad, oturum().gOkulNo, okul.dersYili.left(4), sonuc.ogrenciler);
        } catch (const db::Error& hata) {
            sonuc.okunamayanlar
                << QStringLiteral("%1 (%2): %3").arg(okul.ad, okul.dersYili, hata.message());
        }
    }
    // Reached after read failures too, since they are caught in the loop. The session must be back
    // in its own school because the copy writes to whatever ogrenciDb() then refers to.
    gecis.GeriDon();
    return sonuc;
}

// Columns that are blanked in the copy: the class, the workplaces and their dates, the
// coordinating teacher and the other placement fields. The remaining columns keep their source
// values.
const QStringList& AktarimdaBosaltilanSutunlar()
{
    static const QStringList l{
        QStringLiteral("Ogr_Sinif"),
        QStringLiteral("Ogr_calistigi_isyerinin_adi"),
        QStringLiteral("Ogr_calistigi_ise_giris_tarihi"),
        QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"),
        QStringLiteral("Ogr_onceki_isyeri"),
        QStringLiteral("Ogr_onceki_ise_giris_tarihi"),
        QStringLiteral("Ogr_onceki_isden_ayrilis_tarihi"),
        QStringLiteral("Ogr_Koordinator_Ogretmen"),
        QStringLiteral("Ogr_Ogretmen_Adi"),
        QStringLiteral("Ogr_Ogretmen_Soyadi"),
        QStringLiteral("Ogr_IsletmeGunKodu"),
        QStringLiteral("Ogr_AltBolum"),
    };
    return l;
}

// Copies a found student into the working school's year database. The questions, the source read
// and the TC check all come before the write transaction, so any refusal leaves the target
// untouched and no transaction stays open while a message box waits.
AktarimDurumu OgrenciyiBuKurumaAktar(const BulunanOgrenci& o)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return AktarimDurumu::YetkiYok;
    if (ui::messageBox(
            o.adi + u' ' + o.soyadi +
                QStringLiteral("\r\n\r\nİSİMLİ ÖĞRENCİ AKTARMAK İSTEDİĞİNİZE EMİNMİSİNİZ?."),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return AktarimDurumu::Vazgecildi;

    // Going through a number normalises the text for the path: " 012 " becomes "12".
    const int okulNo = o.okulNo.trimmed().toInt();
    const int yil = o.yil.trimmed().toInt();
    const QString kaynakYolu = YilVeritabaniYolu(QString::number(okulNo), QString::number(yil));
    // A student without a number cannot be identified in the source, and a missing file is
    // reported here before any attempt to open it.
    if (o.numara.isEmpty() || !QFileInfo::exists(kaynakYolu)) {
        bildir(
            QStringLiteral("Öğrencinin bulunduğu veritabanı bulunamadı; hiçbir şey aktarılmadı."));
        return AktarimDurumu::KaynakYok;
    }

    try {
        db::Database& hedef = ogrenciDb();
        // The student here who already has this number, the earliest row if there are several. If
        // the user agrees, this row is overwritten in the UPDATE below instead of a second one
        // being added.
        const std::vector<QVariantList> mevcut = hedef.rows(
            QStringLiteral("SELECT rowid, Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi "
                           "WHERE trim(coalesce(Ogr_Numarasi, '')) = ? ORDER BY rowid LIMIT 1"),
            {o.numara});
        if (!mevcut.empty() &&
            ui::messageBox(
                QStringLiteral("BU KURUMDA AYNI NUMARALI\r\n\r\n") +
                    NullTrim(mevcut.front().value(1)) + u' ' + NullTrim(mevcut.front().value(2)) +
                    QStringLiteral(
                        "\r\n\r\nİSİMLİ ÖĞRENCİ VAR.\r\n\r\n\r\nDEVAM EDİLSİN Mİ ?\r\n\r\n"),
                ui::Buttons::YesNoCancel, ui::Icon::Question,
                QStringLiteral("DİKKAT")) != ui::Answer::Yes)
            return AktarimDurumu::Vazgecildi;

        // The student as the database he was found in holds him, read and closed before writing.
        QHash<QString, QVariant> kaynak;
        {
            db::Database kaynakDb = db::Database::open(kaynakYolu, db::OpenMode::ReadOnly);
            // SELECT * returns bare values, so the table definition supplies the column names by
            // position.
            const std::optional<db::TableDef> tablo =
                kaynakDb.table(QStringLiteral("OgrenciBilgisi"));
            const std::vector<QVariantList> r =
                kaynakDb.rows(QStringLiteral("SELECT * FROM OgrenciBilgisi WHERE ") +
                                  kOgrenciKosulu + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                              {o.numara, o.adi, o.soyadi});
            // The listing may be older than the database: the student can have been removed or
            // renamed since the search.
            if (!tablo || r.empty()) {
                bildir(QStringLiteral("%1 %2 %3 öğrencisi bulunduğu veritabanında artık yok; "
                                      "hiçbir şey aktarılmadı.")
                           .arg(o.numara, o.adi, o.soyadi));
                return AktarimDurumu::OgrenciYok;
            }
            // Keyed by lower-case name, so columns are matched between the two databases by name,
            // whatever their order or letter case.
            for (size_t i = 0; i < tablo->fields.size(); ++i)
                kaynak.insert(tablo->fields[i].name.toLower(),
                              r.front().value(static_cast<int>(i)));
        }

        // A TC number belongs to one student.
        const QString tc = NullTrim(kaynak.value(QStringLiteral("ogr_mernis")));
        // Students without a TC number are not compared, as a blank number identifies nobody.
        if (!tc.isEmpty()) {
            const std::vector<QVariantList> sahip = hedef.rows(
                QStringLiteral(
                    "SELECT rowid, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi "
                    "WHERE trim(coalesce(Ogr_Mernis, '')) = ? ORDER BY rowid"),
                {tc});
            for (const QVariantList& s : sahip) {
                // The row about to be overwritten may hold the same TC number, as when the same
                // student is copied a second time; only another row is a conflict.
                if (!mevcut.empty() && s.value(0) == mevcut.front().value(0))
                    continue;
                bildir(
                    QStringLiteral("Öğrenci aktarılmadı: T.C. Kimlik Numarası %1, bu kurumda %2 "
                                   "numaralı %3 %4 "
                                   "isimli öğrencide kayıtlı.")
                        .arg(tc, NullTrim(s.value(1)), NullTrim(s.value(2)), NullTrim(s.value(3))));
                return AktarimDurumu::TcKullanilmis;
            }
        }

        const std::optional<db::TableDef> hedefTablo =
            hedef.table(QStringLiteral("OgrenciBilgisi"));
        QStringList sutunlar;
        QVariantList degerler;
        // The target's own columns decide what is written. A source column unknown here is
        // dropped, and a target column the source lacks receives a null value.
        for (const db::FieldDef& alan : hedefTablo->fields) {
            sutunlar << alan.name;
            const bool bosalt =
                AktarimdaBosaltilanSutunlar().contains(alan.name, Qt::CaseInsensitive);
            // Blanked columns get an empty string, not NULL.
            degerler << (bosalt ? QVariant(QStringLiteral("")) : kaynak.value(alan.name.toLower()));
        }
        db::Transaction islem(hedef);
        if (mevcut.empty()) {
            hedef.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (") + sutunlar.join(u',') +
                              QStringLiteral(") VALUES (") +
                              QStringList(sutunlar.size(), QStringLiteral("?")).join(u',') + u')',
                          degerler);
        } else {
            QStringList atamalar;
            for (const QString& s : sutunlar)
                atamalar << s + QStringLiteral(" = ?");
            // The row id goes last in the values because its placeholder follows those of the SET
            // list.
            degerler << mevcut.front().value(0);
            hedef.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ") +
                              atamalar.join(QStringLiteral(", ")) +
                              QStringLiteral(" WHERE rowid = ?"),
                          degerler);
        }
        islem.commit();
    } catch (const db::Error& hata) {
        // When the error reaches this point the transaction has gone out of scope uncommitted, so
        // the target keeps its former rows.
        bildir(QStringLiteral("Öğrenci aktarılamadı; bu kurumun kayıtları olduğu gibi kaldı:\n") +
               hata.message());
        return AktarimDurumu::Hata;
    }
    ui::messageBox(QStringLiteral("AKTARIM İŞLEMİ TAMAMLANDI"));
    return AktarimDurumu::Aktarildi;
}

} // namespace nuvri
