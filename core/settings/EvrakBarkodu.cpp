#include "core/settings/EvrakBarkodu.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/Dialogs.h"

#include <QSet>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace nuvri {

namespace {

constexpr int kKodUzunlugu = 10;

bool rakamlar(const QString& metin)
{
    for (const QChar c : metin) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !metin.isEmpty();
}

// Forms matched by their day; the others by their month.
bool gunlukEslesir(const QString& tur)
{
    return tur == QStringLiteral("01") || tur == QStringLiteral("06") ||
           tur == QStringLiteral("07");
}

bool isletmesiz(const QString& tur)
{
    return tur == QStringLiteral("03") || tur == QStringLiteral("06");
}

// The form's row, opened for editing (no current record when there is none).
db::Recordset formSatiri(db::Database& db, const QString& tur, const QString& adi,
                         const QString& soyadi, const QString& isletme, const QDate& tarih)
{
    QString sql = QStringLiteral(
        "SELECT * FROM EvrakTakibi WHERE Belge_Turu = ? AND Ogretmen_Adi = ? AND "
        "Ogretmen_Soyadi = ? AND (Isletme_Adi = ? OR (Isletme_Adi IS NULL AND ? = '')) AND ");
    QVariantList parametreler{tur, adi, soyadi, isletme, isletme};
    if (gunlukEslesir(tur)) {
        sql += QStringLiteral("substr(Belge_Tarihi, 1, 10) = ?");
        parametreler << tarih.toString(QStringLiteral("yyyy-MM-dd"));
    } else {
        sql += QStringLiteral("Belge_Ayi = ?");
        parametreler << tarih.month();
    }
    return db.openRecordset(sql, db::RecordsetType::Dynaset, parametreler);
}

qint32 enBuyukSayac(db::Database& db, const QString& tur, int okulNo)
{
    qint32 enBuyuk = 0;
    const auto satirlar =
        db.rows(QStringLiteral("SELECT Barkod_Kodu FROM EvrakTakibi WHERE Belge_Turu = ?"), {tur});
    for (const QVariantList& satir : satirlar) {
        const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(NullTrim(satir.at(0)));
        if (b && b->belgeTuru == tur && b->okulNo == okulNo)
            enBuyuk = std::max(enBuyuk, b->sayac);
    }
    return enBuyuk;
}

bool kodKullanimda(db::Database& db, const QString& kod)
{
    return !db.rows(QStringLiteral("SELECT 1 FROM EvrakTakibi WHERE trim(Barkod_Kodu) = ? LIMIT 1"),
                    {kod})
                .empty();
}

void uyar(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// --- the lookup of a run ----------------------------------------------------------------------
//
// It answers what the queries above answer, by the same comparisons: the type, the names and a
// stored workplace compare as the table's text columns do (Turkish, letter case ignored); a
// stored Null workplace matches an empty one; the day compares the stored date's first ten
// characters exactly, the month the stored number; among matching rows the first in table
// order (rowid) wins; the codes in use compare trimmed and exactly.

struct TurkceKucuk {
    bool operator()(const QString& a, const QString& b) const
    {
        return db::compareTurkish(a, b) < 0;
    }
};

// Type, first name, surname, workplace (nothing for a stored Null).
struct FormAnahtari {
    QString tur;
    QString adi;
    QString soyadi;
    std::optional<QString> isletme;
};

struct FormAnahtariKucuk {
    bool operator()(const FormAnahtari& a, const FormAnahtari& b) const
    {
        for (const auto& [x, y] :
             {std::pair{&a.tur, &b.tur}, {&a.adi, &b.adi}, {&a.soyadi, &b.soyadi}}) {
            if (const int k = db::compareTurkish(*x, *y))
                return k < 0;
        }
        if (a.isletme.has_value() != b.isletme.has_value())
            return !a.isletme.has_value();
        return a.isletme && db::compareTurkish(*a.isletme, *b.isletme) < 0;
    }
};

struct FormSatiri {
    qint64 rowid = 0;
    QVariant gun; // the first ten characters of Belge_Tarihi
    QVariant ay;  // Belge_Ayi as stored
    QString kod;  // Barkod_Kodu, trimmed

    bool eslesir(bool gunluk, const QString& gunMetni, int ayNo) const
    {
        if (gunluk)
            return !gun.isNull() && gun.toString() == gunMetni;
        // A stored text is never equal to a number.
        const int tip = ay.typeId();
        return (tip == QMetaType::LongLong || tip == QMetaType::Int || tip == QMetaType::Double) &&
               ay.toDouble() == ayNo;
    }
};

class BarkodDefteri {
public:
    BarkodDefteri(db::Database& db) : m_db(&db), m_yol(db.path())
    {
        for (const QVariantList& s : db.rows(QStringLiteral(
                 "SELECT rowid, Belge_Turu, Ogretmen_Adi, Ogretmen_Soyadi, Isletme_Adi, "
                 "substr(Belge_Tarihi, 1, 10), Belge_Ayi, Barkod_Kodu, trim(Barkod_Kodu) "
                 "FROM EvrakTakibi ORDER BY rowid")))
            ekle(s);
    }

    bool ayniVeritabani(db::Database& db) const { return m_db == &db && m_yol == db.path(); }

    // The first row of the form, as formSatiri finds it.
    const FormSatiri* bul(const QString& tur, const QString& adi, const QString& soyadi,
                          const QString& isletme, const QDate& tarih) const
    {
        const bool gunluk = gunlukEslesir(tur);
        const QString gunMetni = tarih.toString(QStringLiteral("yyyy-MM-dd"));
        const FormSatiri* ilk = nullptr;
        const auto ara = [&](const std::optional<QString>& saklanan) {
            const auto it = m_formlar.find(FormAnahtari{tur, adi, soyadi, saklanan});
            if (it == m_formlar.end())
                return;
            for (const FormSatiri& s : it->second) {
                if (ilk && ilk->rowid < s.rowid)
                    break;
                if (s.eslesir(gunluk, gunMetni, tarih.month())) {
                    ilk = &s;
                    break;
                }
            }
        };
        ara(isletme);
        if (isletme.isEmpty())
            ara(std::nullopt);
        return ilk;
    }

    // The highest counter of the type's codes of the school, as enBuyukSayac reads it.
    qint32 enBuyukSayac(const QString& tur, int okulNo) const
    {
        const auto it = m_sayaclar.find(tur);
        if (it == m_sayaclar.end())
            return 0;
        const auto s = it->second.find({tur, okulNo});
        return s == it->second.end() ? 0 : s->second;
    }

    bool kodKullanimda(const QString& kod) const { return m_kodlar.contains(kod); }

    // The row just written, read back as the table holds it.
    void satirEkle(db::Database& db, qint64 rowid)
    {
        for (const QVariantList& s :
             db.rows(QStringLiteral(
                         "SELECT rowid, Belge_Turu, Ogretmen_Adi, Ogretmen_Soyadi, Isletme_Adi, "
                         "substr(Belge_Tarihi, 1, 10), Belge_Ayi, Barkod_Kodu, trim(Barkod_Kodu) "
                         "FROM EvrakTakibi WHERE rowid = ?"),
                     {rowid}))
            ekle(s);
    }

private:
    void ekle(const QVariantList& s)
    {
        const QString kod = s.at(8).toString();
        if (!s.at(8).isNull())
            m_kodlar.insert(kod);
        // A Null type or name never equals anything.
        if (s.at(1).isNull())
            return;
        const QString tur = s.at(1).toString();
        if (const std::optional<EvrakBarkodu> b = EvrakBarkodCoz(NullTrim(s.at(7)))) {
            qint32& enBuyuk = m_sayaclar[tur][{b->belgeTuru, b->okulNo}];
            enBuyuk = std::max(enBuyuk, b->sayac);
        }
        if (s.at(2).isNull() || s.at(3).isNull())
            return;
        FormAnahtari anahtar{tur, s.at(2).toString(), s.at(3).toString(),
                             s.at(4).isNull() ? std::nullopt
                                              : std::optional<QString>(s.at(4).toString())};
        std::vector<FormSatiri>& satirlar = m_formlar[std::move(anahtar)];
        FormSatiri f{s.at(0).toLongLong(), s.at(5), s.at(6), NullTrim(s.at(7))};
        const auto yer =
            std::upper_bound(satirlar.begin(), satirlar.end(), f.rowid,
                             [](qint64 r, const FormSatiri& x) { return r < x.rowid; });
        satirlar.insert(yer, std::move(f));
    }

    db::Database* m_db;
    QString m_yol;
    std::map<FormAnahtari, std::vector<FormSatiri>, FormAnahtariKucuk> m_formlar;
    std::map<QString, std::map<std::pair<QString, int>, qint32>, TurkceKucuk> m_sayaclar;
    QSet<QString> m_kodlar;
};

// The run's lookup: set while a run lives, read on its first form.
struct BarkodCalismasi {
    int derinlik = 0;
    std::unique_ptr<BarkodDefteri> defter;
};

BarkodCalismasi& calisma()
{
    static BarkodCalismasi c;
    return c;
}

// The lookup of the open year database when a run lives, else null.
BarkodDefteri* defter(db::Database& db)
{
    BarkodCalismasi& c = calisma();
    if (c.derinlik == 0)
        return nullptr;
    if (!c.defter || !c.defter->ayniVeritabani(db))
        c.defter = std::make_unique<BarkodDefteri>(db);
    return c.defter.get();
}

// The school number of the codes; says so and gives nothing when it has no room in a code.
std::optional<int> barkodOkulNo()
{
    bool sayi = false;
    const int okulNo = oturum().gOkulNo.trimmed().toInt(&sayi);
    if (!sayi || EvrakBarkodEnBuyukSayac(okulNo) == 0) {
        uyar(QStringLiteral("Okul numarası (%1) evrak barkoduna sığmıyor (1 ile 99 arasında "
                            "olmalıdır). Evraka barkod verilemedi.")
                 .arg(oturum().gOkulNo));
        return std::nullopt;
    }
    return okulNo;
}

// The next free code of the type after the highest one the school has; says so and gives empty
// text when the counter has run out.
template <typename EnBuyuk, typename Kullanimda>
QString yeniKod(const QString& tur, const QString& belgeAdi, int okulNo, EnBuyuk enBuyuk,
                Kullanimda kullanimda)
{
    qint32 sayac = enBuyuk(tur, okulNo);
    QString kod;
    do {
        kod = EvrakBarkodKodu(tur, okulNo, ++sayac);
    } while (!kod.isEmpty() && kullanimda(kod));
    if (kod.isEmpty())
        uyar(QStringLiteral("\"%1\" türündeki evraklar için verilebilecek barkod numaraları "
                            "tükendi. Evraka barkod verilemedi.")
                 .arg(belgeAdi));
    return kod;
}

// Writes the form's row on the recordset's new or current record.
void formuYaz(db::Recordset& rs, const QString& tur, const QString& belgeAdi, const QString& adi,
              const QString& soyadi, const QString& isletme, const QDate& tarih, const QString& kod)
{
    rs.setField(QStringLiteral("Belge_Turu"), tur);
    rs.setField(QStringLiteral("Ogretmen_Adi"), adi);
    rs.setField(QStringLiteral("Ogretmen_Soyadi"), soyadi);
    rs.setField(QStringLiteral("Belge_Tarihi"), tarih);
    rs.setField(QStringLiteral("Belge_Ayi"), tarih.month());
    rs.setField(QStringLiteral("Barkod_Kodu"), kod);
    rs.setField(QStringLiteral("Isletme_Adi"), isletme);
    rs.setField(QStringLiteral("Belge_Adi"), belgeAdi);
    rs.update();
}

// EvrakBarkodAl over the run's lookup.
QString defterdenAl(db::Database& db, BarkodDefteri& d, const QString& tur, const QString& belgeAdi,
                    const QString& adi, const QString& soyadi, const QString& isletme,
                    const QDate& tarih)
{
    if (const FormSatiri* s = d.bul(tur, adi, soyadi, isletme, tarih)) {
        if (tur == QStringLiteral("07"))
            db.execute(QStringLiteral("UPDATE EvrakTakibi SET Belge_Adi = ? WHERE rowid = ?"),
                       {belgeAdi, s->rowid});
        return EvrakBarkodCoz(s->kod) ? s->kod : QString();
    }
    const std::optional<int> okulNo = barkodOkulNo();
    if (!okulNo)
        return QString();
    // Inside a write transaction of the caller the row may still be undone: the lookup is
    // read again at the next form.
    const bool icIce = db.transactionDepth() > 0;
    db::Transaction islem(db);
    const QString kod = yeniKod(
        tur, belgeAdi, *okulNo, [&](const QString& t, int okul) { return d.enBuyukSayac(t, okul); },
        [&](const QString& k) { return d.kodKullanimda(k); });
    if (kod.isEmpty())
        return QString();
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM EvrakTakibi WHERE 0"));
    rs.addNew();
    rs.setField(QStringLiteral("Belge_Durumu"), 0);
    formuYaz(rs, tur, belgeAdi, adi, soyadi, isletme, tarih, kod);
    const qint64 rowid = db.lastInsertId();
    islem.commit();
    if (icIce)
        calisma().defter.reset();
    else
        d.satirEkle(db, rowid);
    return kod;
}

} // namespace

EvrakBarkodCalismasi::EvrakBarkodCalismasi()
{
    ++calisma().derinlik;
}

bool EvrakBarkodCalismasi::etkin()
{
    return calisma().derinlik > 0;
}

EvrakBarkodCalismasi::~EvrakBarkodCalismasi()
{
    if (--calisma().derinlik == 0)
        calisma().defter.reset();
}

std::optional<EvrakBarkodu> EvrakBarkodCoz(const QString& metin)
{
    const QString kod = metin.trimmed();
    if (kod.size() != kKodUzunlugu || !rakamlar(kod))
        return std::nullopt;
    EvrakBarkodu b;
    b.kod = kod;
    b.belgeTuru = kod.left(2);
    if (kod.at(2) != u'0') {
        b.okulNo = kod.mid(2, 1).toInt();
        b.sayac = kod.mid(3).toInt();
    } else {
        b.okulNo = kod.mid(3, 2).toInt();
        b.sayac = kod.mid(5).toInt();
        if (b.okulNo < 10)
            return std::nullopt;
    }
    if (b.sayac < 1)
        return std::nullopt;
    return b;
}

qint32 EvrakBarkodEnBuyukSayac(int okulNo)
{
    if (okulNo >= 1 && okulNo <= 9)
        return 9999999;
    if (okulNo >= 10 && okulNo <= 99)
        return 99999;
    return 0;
}

QString EvrakBarkodKodu(const QString& belgeTuru, int okulNo, qint32 sayac)
{
    if (belgeTuru.size() != 2 || !rakamlar(belgeTuru) || sayac < 1 ||
        sayac > EvrakBarkodEnBuyukSayac(okulNo))
        return QString();
    if (okulNo <= 9)
        return belgeTuru + QString::number(okulNo) +
               QStringLiteral("%1").arg(sayac, 7, 10, QLatin1Char('0'));
    return belgeTuru + QStringLiteral("0") + QString::number(okulNo) +
           QStringLiteral("%1").arg(sayac, 5, 10, QLatin1Char('0'));
}

QString EvrakBelgeAdi(const QString& belgeTuru)
{
    static const QString adlar[] = {
        QStringLiteral("Günlük Rehberlik Görev Formu"),
        QStringLiteral("Aylık Rehberlik Rapor Formu"),
        QStringLiteral("Koordinatör Öğretmenin Aylık Görev Formu"),
        QStringLiteral("Devam Devamsızlık Bildirme Formu"),
        QStringLiteral("Öğretmen İşletme Öğrenci Takip Formu"),
        QStringLiteral("Koordinatör Öğretmenlerin Haftalık Görev Formu"),
        QStringLiteral("Çırak Öğrenciler İçin Öğretmen Görev Formu"),
    };
    if (belgeTuru.size() != 2 || !rakamlar(belgeTuru))
        return QString();
    const int n = belgeTuru.toInt();
    return n >= 1 && n <= 7 ? adlar[n - 1] : QString();
}

QString EvrakBarkodAl(const QString& belgeTuru, const QString& ogretmenAdi,
                      const QString& ogretmenSoyadi, const QString& isletmeAdi, const QDate& tarih)
{
    if (belgeTuru.isEmpty() || ogretmenAdi.isEmpty() || ogretmenSoyadi.isEmpty() ||
        !tarih.isValid() || (!isletmesiz(belgeTuru) && isletmeAdi.isEmpty()))
        return QString();
    const QString belgeAdi = EvrakBelgeAdi(belgeTuru);
    if (belgeAdi.isEmpty())
        return QString();
    // The monthly duty form belongs to the teacher alone: it is stored, and so matched,
    // without a workplace whatever the caller passed.
    const QString isletme = belgeTuru == QStringLiteral("03") ? QString() : isletmeAdi;

    db::Database& db = ogrenciDb();
    if (BarkodDefteri* d = defter(db))
        return defterdenAl(db, *d, belgeTuru, belgeAdi, ogretmenAdi, ogretmenSoyadi, isletme,
                           tarih);
    {
        db::Recordset rs = formSatiri(db, belgeTuru, ogretmenAdi, ogretmenSoyadi, isletme, tarih);
        if (!rs.eof()) {
            rs.moveFirst();
            const QString kod = NullTrim(rs.field(QStringLiteral("Barkod_Kodu")));
            if (belgeTuru == QStringLiteral("07")) {
                rs.edit();
                rs.setField(QStringLiteral("Belge_Adi"), belgeAdi);
                rs.update();
            }
            return EvrakBarkodCoz(kod) ? kod : QString();
        }
    }

    const std::optional<int> okulNo = barkodOkulNo();
    if (!okulNo)
        return QString();

    db::Transaction islem(db);
    const QString kod = yeniKod(
        belgeTuru, belgeAdi, *okulNo,
        [&](const QString& tur, int okul) { return enBuyukSayac(db, tur, okul); },
        [&](const QString& k) { return kodKullanimda(db, k); });
    if (kod.isEmpty())
        return QString();
    db::Recordset rs = formSatiri(db, belgeTuru, ogretmenAdi, ogretmenSoyadi, isletme, tarih);
    if (!rs.eof()) {
        rs.moveFirst();
        rs.edit();
    } else {
        rs.addNew();
        rs.setField(QStringLiteral("Belge_Durumu"), 0);
    }
    formuYaz(rs, belgeTuru, belgeAdi, ogretmenAdi, ogretmenSoyadi, isletme, tarih, kod);
    islem.commit();
    return kod;
}

} // namespace nuvri
