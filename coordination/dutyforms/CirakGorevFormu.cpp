// The apprentice duty forms' lists and layouts.
#include "coordination/dutyforms/CirakGorevFormu.h"

#include "coordination/dutyforms/GorevFormuOrtak.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "platform/db/Error.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"

#include <QCollator>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace nuvri {

namespace {

// Builds the apprentice duty lists from the student, workplace and duty tables and turns them into
// printable pages. The teacher list is loaded first and its entries ticked; a run then gathers the
// students of the ticked teachers, derives their visits in the chosen date range from the weekly
// duty masks, and joins the two into one row per visit and student. The duty form and the
// workplace list both print from those joined rows, so the run has to come before either. Column
// numbers passed to the cell helpers count from 1, and workplace and duty lookups are held in
// memory for the run.
const QString kTumu = QStringLiteral("Tümü");

QString sayiVeyaBos(qint64 n)
{
    return n == 0 ? QString() : QString::number(n);
}

QString tarihMetni(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace

// Keys the cards by the trimmed name in Turkish capitals, so a student's workplace finds its card
// whatever the case or outer spaces. The lookup in ogrencileriEkle must fold the name the same
// way. When two records fold to one key, the one with the lower rowid wins.
QHash<QString, CirakGorevListesi::Kart> CirakGorevListesi::isletmeKartlari()
{
    QHash<QString, Kart> kartlar;
    const auto satirlar = m_db.rows(QStringLiteral(
        "SELECT K_Adi, K_Adresi1, K_Telefon, K_egitim_Sorumlusu FROM isletme_Bilgisi ORDER BY rowid"));
    for (const QVariantList& s : satirlar) {
        const QString anahtar = TurkceBuyukHarf(NullTrim(s.at(0)));
        if (!kartlar.contains(anahtar))
            kartlar.insert(anahtar, {NullTrim(s.at(1)), NullTrim(s.at(2)), NullTrim(s.at(3))});
    }
    return kartlar;
}

// Reads a teacher's duty rows for one workplace once per run and serves later calls from
// m_gorevler; an empty result is remembered too. The name must equal trimmed first name, one
// space, trimmed surname, while the workplace is compared exactly as passed. Callers hold the
// returned reference, so the map must not be cleared while they use it.
const std::vector<GorevSatiri>& CirakGorevListesi::gorevSatirlari(const QString& ogretmen, const QString& isletme)
{
    // The unit separator between the parts keeps two different pairs from joining into the same
    // text. The visit and form row steps build their keys the same way.
    const QString anahtar = ogretmen + u'\x1f' + isletme;
    auto it = m_gorevler.find(anahtar);
    if (it != m_gorevler.end())
        return it->second;
    std::vector<GorevSatiri> satirlar;
    const auto rs = m_db.rows(
        QStringLiteral("SELECT KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
                       "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7 FROM Koord_GorevGiris_Cizelgesi "
                       "WHERE trim(coalesce(KG_Adi, '')) || ' ' || trim(coalesce(KG_Soyadi, '')) = ? "
                       "AND KG_Isletme_Adi = ? ORDER BY rowid"),
        {ogretmen, isletme});
    for (const QVariantList& r : rs) {
        GorevSatiri g;
        // Days are numbered 1 to 7 in programSaati but the result columns start at 0, so
        // KG_Program_Saati1 goes from column 0 to index 1.
        for (int gun = 1; gun <= 7; ++gun)
            g.programSaati[static_cast<size_t>(gun)] = r.at(gun - 1).isNull() ? QString() : r.at(gun - 1).toString();
        satirlar.push_back(std::move(g));
    }
    return m_gorevler.emplace(anahtar, std::move(satirlar)).first->second;
}

QString CirakIsletmesizNotu()
{
    return QStringLiteral("İşletme bilgisi olmayan öğrenciler var!");
}

// Splits at the first space only: "Ali Can Er" gives "Ali" and "Can Er". A single word comes back
// as the first name with an empty surname.
std::pair<QString, QString> CirakAdSoyad(const QString& tamAd)
{
    const QString t = tamAd.trimmed();
    const qsizetype bosluk = t.indexOf(u' ');
    if (bosluk < 0)
        return {t, QString()};
    return {t.left(bosluk), t.mid(bosluk + 1).trimmed()};
}

CirakGorevListesi::CirakGorevListesi(db::Database& db, CirakFormTuru tur) : m_db(db), m_tur(tur) {}

// Chooses the column that identifies the workplace: the trimmed name for the workplace form, the
// stored name otherwise. Visits and form rows are matched on this text, so both steps must take it
// from here or no student would join a visit.
int CirakGorevListesi::isletmeKolonu() const
{
    return m_tur == CirakFormTuru::IsletmeFormu ? cirak::kIsletmeKirpik : cirak::kIsletme;
}

// The "all" choice stands first, ahead of the distinct trimmed names. Loading the teachers with
// that same choice makes the starting list unfiltered by workplace.
void CirakGorevListesi::read_records()
{
    isletmeSecenekleri = QStringList{kTumu};
    const auto satirlar = m_db.rows(
        QStringLiteral("SELECT DISTINCT ") + IsletmeAdiKirpik(u"ogr_calistigi_isyerinin_adi") +
        QStringLiteral(" AS ad FROM OgrenciBilgisi "
                       "WHERE trim(coalesce(ogr_calistigi_isyerinin_adi, '')) <> '' ORDER BY ad"));
    for (const QVariantList& s : satirlar)
        isletmeSecenekleri << NullTrim(s.at(0));
    OgretmenleriYukle(kTumu);
}

// Rebuilds SpKoor from nothing, so ticks and the figures set by Hesapla are lost. Grouping is by
// name, surname and field: a teacher whose students are in two fields gets two entries, which can
// be ticked separately.
void CirakGorevListesi::OgretmenleriYukle(const QString& isletme)
{
    SpKoor.clear();
    QString kosul;
    QVariantList p;
    // Both an empty text and the "all" choice mean no workplace filter. Only in that case does the
    // workplace form require a first name and a surname; with a workplace chosen, the workplace is
    // the sole condition.
    if (!isletme.isEmpty() && isletme != kTumu) {
        kosul = QStringLiteral(" WHERE ") +
                IsletmeAdiEsit(u"coalesce(ogr_calistigi_isyerinin_adi, '')");
        p << isletme.trimmed();
    } else if (m_tur == CirakFormTuru::IsletmeFormu) {
        kosul = QStringLiteral(" WHERE trim(coalesce(Ogr_Ogretmen_Adi, '')) <> '' "
                               "AND trim(coalesce(Ogr_Ogretmen_Soyadi, '')) <> ''");
    }
    const auto satirlar = m_db.rows(
        QStringLiteral("SELECT trim(coalesce(Ogr_Ogretmen_Adi, '')) AS a, trim(coalesce(Ogr_Ogretmen_Soyadi, '')) AS s, "
                       "trim(coalesce(ogr_bolum_adi, '')) AS b FROM OgrenciBilgisi%1 GROUP BY a, s, b")
            .arg(kosul),
        p);
    for (const QVariantList& s : satirlar) {
        CirakOgretmeni o;
        o.adi = NullTrim(s.at(0));
        o.soyadi = NullTrim(s.at(1));
        o.alan = NullTrim(s.at(2));
        SpKoor.push_back(o);
    }
    // Turkish collation is applied here so that letters such as Ç and Ş fall in their alphabetical
    // place. The stable sort leaves entries with the same name in the order the query gave them.
    QCollator tr(QLocale(QLocale::Turkish, QLocale::Turkey));
    std::stable_sort(SpKoor.begin(), SpKoor.end(), [&tr](const CirakOgretmeni& a, const CirakOgretmeni& b) {
        const int c = tr.compare(a.adi, b.adi);
        return c != 0 ? c < 0 : tr.compare(a.soyadi, b.soyadi) < 0;
    });
}

// Fills the figures shown beside the teachers, counting only students with no leaving date. The
// query matches the coordinator's name and not the entry's field, so a teacher listed under two
// fields shows the same totals twice.
void CirakGorevListesi::Hesapla()
{
    for (CirakOgretmeni& o : SpKoor) {
        const auto s = m_db.rows(
            QStringLiteral(
                "SELECT COUNT(DISTINCT CASE WHEN trim(coalesce(ogr_bolum_adi, '')) <> '' "
                "THEN trim(ogr_bolum_adi) END), "
                "COUNT(DISTINCT CASE WHEN trim(coalesce(ogr_calistigi_isyerinin_adi, '')) <> '' "
                "THEN ") +
                IsletmeAdiKirpik(u"ogr_calistigi_isyerinin_adi") +
                QStringLiteral(
                    " END), COUNT(*), "
                    "SUM(CASE WHEN trim(coalesce(ogr_calistigi_isyerinin_adi, '')) = '' THEN 1 "
                    "ELSE 0 END) "
                    "FROM OgrenciBilgisi WHERE trim(coalesce(Ogr_Koordinator_Ogretmen, '')) = ? "
                    "AND trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = ''"),
            {o.metin()});
        // An aggregate without GROUP BY returns one row even when no student matches, so front()
        // has a row to read. SUM is then NULL, which converts to 0 and leaves the note empty.
        const QVariantList& r = s.front();
        // The field count is printed even when it is 0, while the workplace and student counts go
        // blank at 0.
        o.alanSayisi = QString::number(r.at(0).toLongLong());
        o.isletmeSayisi = sayiVeyaBos(r.at(1).toLongLong());
        o.ogrenciSayisi = sayiVeyaBos(r.at(2).toLongLong());
        o.not_ = r.at(3).toLongLong() > 0 ? CirakIsletmesizNotu() : QString();
    }
}

// Falls back to the given text when the table is absent, no row matches, the value is null or the
// query fails, so a missing definition never stops the list. An id of 0 means the ID is not
// checked.
QString CirakGorevListesi::Meslek_Adi_Bul(const QString& alan, qint64 id)
{
    try {
        if (!m_db.tableExists(QStringLiteral("Parametrik_giris")))
            return alan;
        QString sql = QStringLiteral("SELECT TA_tanim_aciklama FROM Parametrik_giris WHERE TA_tanim_GRUP = ? "
                                     "AND TA_tanim_aciklama = ?");
        QVariantList p{QStringLiteral("Bölüm"), alan};
        if (id != 0) {
            sql += QStringLiteral(" AND ID = ?");
            p << id;
        }
        const QVariant v = m_db.scalar(sql, p);
        return v.isValid() && !v.isNull() ? v.toString().trimmed() : alan;
    } catch (const db::Error&) {
        return alan;
    }
}

// Appends one ticked teacher's students to SpListeIki. It needs m_kartlar loaded beforehand,
// because address, telephone and master trainer come from there; a student whose workplace has no
// card keeps those cells as BosSatir made them.
void CirakGorevListesi::ogrencileriEkle(const CirakOgretmeni& o, const QString& mudurYardimcisi)
{
    const QString ogretmen = o.metin();
    QString sql = QStringLiteral(
        "SELECT ogr_calistigi_isyerinin_adi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Numarasi, ogr_bolum_adi, Ogr_CepTel "
        "FROM OgrenciBilgisi WHERE ");
    // The teacher is the first placeholder in both branches below, so the name is bound first and
    // the field, where used, second.
    QVariantList p{ogretmen};
    if (m_tur == CirakFormTuru::IsletmeFormu) {
        sql += QStringLiteral("trim(coalesce(Ogr_Koordinator_Ogretmen, '')) = ? AND ogr_bolum_adi = ?");
        p << o.alan;
    } else {
        sql += QStringLiteral("trim(coalesce(Ogr_Ogretmen_Adi, '') || ' ' || coalesce(Ogr_Ogretmen_Soyadi, '')) = ?");
        if (!o.alan.isEmpty()) {
            sql += QStringLiteral(" AND ogr_bolum_adi = ?");
            p << o.alan;
        }
    }
    // Sorting by workplace first keeps a workplace's students together; the form rows later keep
    // this order within a visit.
    sql += QStringLiteral(" ORDER BY ogr_calistigi_isyerinin_adi, ogr_bolum_adi, Ogr_Adi, Ogr_Soyadi, Ogr_Numarasi");
    std::vector<QVariantList> satirlar;
    try {
        satirlar = m_db.rows(sql, p);
    } catch (const db::Error& hata) {
        // A failed query is recorded with its SQL text and only this teacher is left out; the
        // caller goes on with the next one.
        sorguHatalari << QStringLiteral("Hata: ") + hata.message() + u'\n' + sql;
        return;
    }
    // Marks where this teacher's rows begin. The student total is known only after the loop, so it
    // is written back from here on: if 5 rows are already present and 3 are added, rows 5 to 7 get
    // the total 3.
    const qsizetype ilk = SpListeIki.size();
    int sira = 0;
    for (const QVariantList& s : satirlar) {
        const QString isletme = s.at(0).isNull() ? QString() : s.at(0).toString();
        QStringList r = BosSatir(m_tur == CirakFormTuru::IsletmeFormu ? cirak::kIsletmeKirpik : cirak::kMudurYardimcisi);
        HucreYaz(r, cirak::kKoordinator, ogretmen);
        HucreYaz(r, cirak::kIsletme, isletme);
        const auto kart = m_kartlar.constFind(TurkceBuyukHarf(isletme.trimmed()));
        if (kart != m_kartlar.constEnd()) {
            HucreYaz(r, cirak::kAdres, kart->adres);
            HucreYaz(r, cirak::kTelefon, kart->telefon);
            HucreYaz(r, cirak::kUsta, kart->usta);
        }
        HucreYaz(r, cirak::kSira, QString::number(++sira));
        HucreYaz(r, cirak::kOgrenciAdi, (NullTrim(s.at(1)) + u' ' + NullTrim(s.at(2))).trimmed());
        HucreYaz(r, cirak::kSinif, NullTrim(s.at(3)));
        HucreYaz(r, cirak::kOkulNo, NullTrim(s.at(4)));
        HucreYaz(r, cirak::kMeslek, Meslek_Adi_Bul(NullTrim(s.at(5))));
        HucreYaz(r, cirak::kUstaCep, NullTrim(s.at(6)));
        HucreYaz(r, cirak::kOgrenciCep, NullTrim(s.at(6)));
        HucreYaz(r, cirak::kMudurYardimcisi, mudurYardimcisi);
        if (m_tur == CirakFormTuru::IsletmeFormu)
            HucreYaz(r, cirak::kIsletmeKirpik, isletme.trimmed());
        SpListeIki << r;
    }
    for (qsizetype i = ilk; i < SpListeIki.size(); ++i)
        HucreYaz(SpListeIki[i], cirak::kCirakSayisi, QString::number(sira));
}

// Lays out 15 lesson periods as rows, with the hours in column 1 and days 1 to 7 in columns 2 to
// 8. Only the teacher and workplace of the first student row are shown. With no students the hours
// still appear and the day cells stay unfilled.
void CirakGorevListesi::haftaliginiDoldur()
{
    const DersSaatiTablosu& t = dersSaatiTablosu();
    sprHaftalik.clear();
    for (int d = 1; d <= 15; ++d) {
        QStringList r = BosSatir(8);
        const QString bas = t.gDersBaslamaSaati[static_cast<size_t>(d)].trimmed();
        const QString bit = t.gDersBitisSaati[static_cast<size_t>(d)].trimmed();
        HucreYaz(r, 1, bit.isEmpty() ? bas : bas + u' ' + bit);
        sprHaftalik << r;
    }
    if (SpListeIki.isEmpty())
        return;
    const QString ogretmen = Hucre(SpListeIki.front(), cirak::kKoordinator);
    const QString isletme = Hucre(SpListeIki.front(), cirak::kIsletme);
    for (const GorevSatiri& g : gorevSatirlari(ogretmen, isletme)) {
        for (int gun = 1; gun <= 7; ++gun) {
            const QString& m = g.programSaati[static_cast<size_t>(gun)];
            // A mask must have one character for each of the 15 periods. Any other length is
            // skipped, which also keeps m.at() within bounds.
            if (m.size() != 15)
                continue;
            for (int d = 1; d <= 15; ++d)
                if (m.at(d - 1) == u'1')
                    HucreYaz(sprHaftalik[d - 1], gun + 1, isletme);
        }
    }
}

// Turns the weekly masks into dated visits, once per teacher and workplace pair however many
// students share it. Pairs without a duty row give no visits.
void CirakGorevListesi::ziyaretleriDoldur()
{
    sprListeTekSayfa.clear();
    // When workplace days are kept by date, the weekly masks are not used: the visit list stays
    // empty, and so do the form rows built from it.
    if (kurumAyarlari().gIsletmeGunleriTarihBazinda)
        return;
    QSet<QString> gorulen;
    const int ik = isletmeKolonu();
    for (const QStringList& r : SpListeIki) {
        const QString ogretmen = Hucre(r, cirak::kKoordinator);
        const QString isletme = Hucre(r, ik);
        if (ogretmen.isEmpty() || isletme.isEmpty())
            continue;
        const QString anahtar = ogretmen + u'\x1f' + isletme;
        if (gorulen.contains(anahtar))
            continue;
        gorulen.insert(anahtar);
        const std::vector<GorevSatiri>& gorevler = gorevSatirlari(ogretmen, isletme);
        if (gorevler.empty())
            continue;
        // Both end dates are included. A start date that is invalid or later than the end gives no
        // visits. Only the first duty row of the pair decides the days and hours.
        for (QDate gun = TxtBaslamaTarihi; gun.isValid() && gun <= TxtBitisTarihi; gun = gun.addDays(1)) {
            // The visit spans the first to the last marked period of the mask, on a half day too.
            const std::optional<GorevGunu> g = HaftalikGorevGunu(
                gorevler.front(), gun, dersSaatiTablosu(), GorevDonemleri::TumMaske);
            if (!g)
                continue;
            QStringList z = BosSatir(cirak::kZiyaretBitis);
            HucreYaz(z, cirak::kZiyaretOgretmen, ogretmen);
            HucreYaz(z, cirak::kZiyaretIsletme, isletme);
            HucreYaz(z, cirak::kZiyaretTarihi, tarihMetni(gun));
            HucreYaz(z, cirak::kZiyaretBaslangic, g->gidis);
            HucreYaz(z, cirak::kZiyaretBitis, g->donus);
            sprListeTekSayfa << z;
        }
    }
}

// Joins visits to students: a workplace with 4 students and 3 visits gives 12 rows, in visit order
// and then in student order. It reads both SpListeIki and sprListeTekSayfa, so those must be
// filled first.
void CirakGorevListesi::formSatirlariniDoldur()
{
    SpListeIki_2.clear();
    const int ik = isletmeKolonu();
    // Indexes the student rows by teacher and workplace, so a visit finds its students without
    // another pass over the list.
    QHash<QString, QList<qsizetype>> ogrenciler;
    for (qsizetype i = 0; i < SpListeIki.size(); ++i)
        ogrenciler[Hucre(SpListeIki[i], cirak::kKoordinator) + u'\x1f' + Hucre(SpListeIki[i], ik)] << i;
    for (const QStringList& z : sprListeTekSayfa) {
        const QString ogretmen = Hucre(z, cirak::kZiyaretOgretmen);
        const QString isletme = Hucre(z, cirak::kZiyaretIsletme);
        const QString tarih = Hucre(z, cirak::kZiyaretTarihi);
        if (ogretmen.isEmpty() || isletme.isEmpty() || tarih.isEmpty())
            continue;
        const auto [ad, soyad] = CirakAdSoyad(ogretmen);
        // The barcode is fetched once per visit, outside the student loop, so all students of that
        // visit carry the same one. The date text must be parsed with the format tarihMetni wrote
        // it in.
        const QString barkod = EvrakBarkodAl(QString::fromUtf16(evrakturu::kCirakGorev), ad, soyad, isletme,
                                             QDate::fromString(tarih, QStringLiteral("dd.MM.yyyy")));
        for (qsizetype i : ogrenciler.value(ogretmen + u'\x1f' + isletme)) {
            // mid(0, n) keeps columns 1 to n, the student's part of the row. The visit's date,
            // hours and barcode are then written on this copy, leaving the SpListeIki row
            // unchanged for the next visit.
            QStringList r = SpListeIki[i].mid(0, cirak::kMudurYardimcisi);
            if (m_tur == CirakFormTuru::IsletmeFormu)
                HucreYaz(r, cirak::kIsletmeKirpik, Hucre(SpListeIki[i], cirak::kIsletmeKirpik));
            HucreYaz(r, cirak::kTarih, tarih);
            HucreYaz(r, cirak::kBaslangic, Hucre(z, cirak::kZiyaretBaslangic));
            HucreYaz(r, cirak::kBitis, Hucre(z, cirak::kZiyaretBitis));
            HucreYaz(r, cirak::kBarkod, barkod);
            SpListeIki_2 << r;
        }
    }
}

// Runs the whole calculation. The order matters: students first, then the weekly table and the
// visits that read them, then the rows that join the two. Hazir only says that students were
// found; SpListeIki_2 can still be empty when no visit falls in the range.
CirakGorevListesi::Sonuc CirakGorevListesi::OgretmenGorevFormuListesi()
{
    SpListeIki.clear();
    sorguHatalari.clear();
    m_kartlar = isletmeKartlari();
    // The duty rows held from the previous run are dropped, so changes made to the duty table
    // since then are picked up.
    m_gorevler.clear();
    const QVariant y = m_db.scalar(QStringLiteral("SELECT SB_Koord_Mudur FROM SABIT_BILGILER ORDER BY rowid LIMIT 1"));
    const QString mudurYardimcisi = NullTrim(y);
    bool isaretli = false;
    for (const CirakOgretmeni& o : SpKoor) {
        if (!o.isaretli)
            continue;
        isaretli = true;
        ogrencileriEkle(o, mudurYardimcisi);
    }
    // These steps also run when no teacher is ticked or no student is found, which clears the
    // tables of the previous run before the result is returned.
    haftaliginiDoldur();
    ziyaretleriDoldur();
    formSatirlariniDoldur();
    if (!isaretli)
        return Sonuc::IsaretliYok;
    return SpListeIki.isEmpty() ? Sonuc::OgrenciYok : Sonuc::Hazir;
}

// Only the workplace form has a message for ticked teachers without students; the other kind gets
// an empty text, as does a list that is ready.
QString CirakListeMesaji(CirakFormTuru tur, CirakGorevListesi::Sonuc sonuc)
{
    switch (sonuc) {
    case CirakGorevListesi::Sonuc::IsaretliYok:
        return QStringLiteral("Liste alınabilmesi için en az 1 koordinatör öğretmen işaretlenmiş olmalıdır.");
    case CirakGorevListesi::Sonuc::OgrenciYok:
        return tur == CirakFormTuru::IsletmeFormu
                   ? QStringLiteral("Seçili koordinatör öğretmenlerde kayıtlı işletme ve öğrenci bulunamadı.")
                   : QString();
    case CirakGorevListesi::Sonuc::Hazir:
        return {};
    }
    return {};
}

// --- the duty form's layouts -------------------------------------------------------------------

QString CirakDuzenAdi(CirakDuzeni duzen)
{
    switch (duzen) {
    case CirakDuzeni::A4:
        return QStringLiteral("Act_KoordinatorOgretmenGorevFormu_A4");
    case CirakDuzeni::A5:
        return QStringLiteral("Act_KoordinatorOgretmenGorevFormu_A5");
    case CirakDuzeni::IkiTane:
        break;
    }
    return QStringLiteral("Act_KoordinatorOgretmenGorevFormu");
}

// Groups consecutive rows into forms of at most six students. A new form starts when teacher,
// master trainer, workplace or date changes, or when the current one is full: 8 students on one
// visit give a form of 6 and a form of 2, both with the same heading. Rows of one visit must be
// adjacent, since only the previous key is compared.
std::vector<CirakFormu> CirakFormlari(const CizelgeSatirlari& formSatirlari)
{
    std::vector<CirakFormu> formlar;
    QString onceki;
    for (const QStringList& r : formSatirlari) {
        // The teacher belongs to the key: two teachers at one workplace on one day carry a form each.
        const QString anahtar = QStringList{Hucre(r, cirak::kKoordinator), Hucre(r, cirak::kUsta),
                                            Hucre(r, cirak::kIsletme), Hucre(r, cirak::kTarih)}
                                    .join(u'|');
        if (formlar.empty() || anahtar != onceki || formlar.back().ogrenciler.size() >= 6) {
            CirakFormu f;
            f.ogretmen = Hucre(r, cirak::kKoordinator);
            f.usta = Hucre(r, cirak::kUsta);
            // Heading values come from the first row of the form, so the trade printed is that of
            // its first student even when others differ.
            f.meslek = Hucre(r, cirak::kMeslek);
            f.adres = Hucre(r, cirak::kAdres);
            f.telefon = Hucre(r, cirak::kTelefon);
            f.faks = Hucre(r, cirak::kFaks);
            f.mudurYardimcisi = Hucre(r, cirak::kMudurYardimcisi);
            f.isletme = Hucre(r, cirak::kIsletme);
            f.tarih = Hucre(r, cirak::kTarih);
            f.baslangic = Hucre(r, cirak::kBaslangic);
            f.bitis = Hucre(r, cirak::kBitis);
            f.barkod = Hucre(r, cirak::kBarkod);
            formlar.push_back(std::move(f));
            onceki = anahtar;
        }
        formlar.back().ogrenciler.push_back(
            {Hucre(r, cirak::kOgrenciAdi), Hucre(r, cirak::kSinif), Hucre(r, cirak::kOkulNo)});
    }
    return formlar;
}

CirakGorevFormuIsleyici::CirakGorevFormuIsleyici(CirakDuzeni duzen, const CizelgeSatirlari& formSatirlari)
    : m_duzen(duzen), m_formlar(CirakFormlari(formSatirlari))
{
}

// Rewinds to the first form and reads the school name that doldur prints, so it has to run before
// the first fetchData.
void CirakGorevFormuIsleyici::reportStart(report::Report&)
{
    m_sonraki = 0;
    m_okul = RaporOkulAdi();
}

// Fills one half of the page. Control names end in the half's number, and student controls add
// their position: the third student of the second half is txt_ogrAdSoyad2_3. A null form writes
// empty text to all of that half's controls, so the previous page's values don't remain.
void CirakGorevFormuIsleyici::doldur(report::Report& rapor, const CirakFormu* f, int yari)
{
    const QString p = QString::number(yari);
    const auto yaz = [&](const char* ad, const QString& deger) {
        RaporAlani(rapor, QString::fromLatin1(ad) + p, f ? deger : QString());
    };
    QString baslik;
    if (f)
        baslik = yari == 2 ? m_okul : m_okul + QStringLiteral(" MESLEKİ EĞİTİM MERKEZİ MÜDÜRLÜĞÜ");
    RaporAlani(rapor, QStringLiteral("lbl_baslik") + p, baslik);
    const CirakFormu bos;
    const CirakFormu& v = f ? *f : bos;
    yaz("txt_koorOgretmen", v.ogretmen);
    yaz("txt_ustaOgretici_adsoyad", v.usta);
    // The control names don't match their content here: txt_meslekalan receives the workplace and
    // txt_meslekdal the trade.
    yaz("txt_meslekalan", v.isletme);
    yaz("txt_meslekdal", v.meslek);
    yaz("txt_isadres", v.adres);
    yaz("txt_istelefon", v.telefon);
    yaz("txt_isfax", v.faks);
    yaz("txt_mudurYrd", v.mudurYardimcisi);
    yaz("txt_gorevtarih", v.tarih);
    yaz("txt_basSaat", v.baslangic);
    yaz("txt_bitisSaat", v.bitis);
    yaz("fldBarkodNo", v.barkod);
    // All six lines are written even when the form has fewer students, so names from an earlier
    // form are overwritten with blanks.
    for (int i = 1; i <= 6; ++i) {
        const CirakFormu::Ogrenci o = i <= static_cast<int>(v.ogrenciler.size())
                                          ? v.ogrenciler[static_cast<size_t>(i - 1)]
                                          : CirakFormu::Ogrenci{};
        const QString ek = p + u'_' + QString::number(i);
        RaporAlani(rapor, QStringLiteral("txt_ogrAdSoyad") + ek, o.ad);
        RaporAlani(rapor, QStringLiteral("txt_ogrSinif") + ek, o.sinif);
        RaporAlani(rapor, QStringLiteral("txt_Okulno") + ek, o.numara);
    }
}

// Returns true when the forms are used up and false after filling a page.
bool CirakGorevFormuIsleyici::fetchData(report::Report& rapor)
{
    if (m_sonraki >= m_formlar.size())
        return true;
    doldur(rapor, &m_formlar[m_sonraki++], 1);
    if (m_duzen == CirakDuzeni::IkiTane) {
        doldur(rapor, m_sonraki < m_formlar.size() ? &m_formlar[m_sonraki] : nullptr, 2);
        // Advances even when the second half was blank. With 3 forms the pages take forms 0 and 1,
        // then form 2 and a blank; the index ends at 4, which the >= test above still treats as
        // finished.
        ++m_sonraki;
    }
    return false;
}

report::Document CirakGorevFormuSayfalari(CirakDuzeni duzen, const CizelgeSatirlari& formSatirlari)
{
    CirakGorevFormuIsleyici isleyici(duzen, formSatirlari);
    return CizelgeSayfalari(CirakDuzenAdi(duzen), isleyici);
}

// --- the workplace list's layout -----------------------------------------------------------------

QString CirakIsletmeDuzenAdi()
{
    return QStringLiteral("Act_KoordinatorOgretmenGorevFormuCirak");
}

// Groups consecutive form rows into list lines of at most five students, by teacher, workplace and
// date. 7 students on one visit give a line of 5 and a line of 2, with the workplace details
// repeated on the second.
std::vector<CirakIsletmeSatiri> CirakIsletmeSatirlari(const CizelgeSatirlari& formSatirlari)
{
    std::vector<CirakIsletmeSatiri> satirlar;
    QString sonAnahtar;
    for (const QStringList& r : formSatirlari) {
        const QString ogretmen = Hucre(r, cirak::kKoordinator).trimmed();
        const QString isletme = Hucre(r, cirak::kIsletme).trimmed();
        const QString tarih = Hucre(r, cirak::kTarih).trimmed();
        // A row is skipped only when all three key parts are blank; one with a missing date, say,
        // is still listed.
        if (ogretmen.isEmpty() && isletme.isEmpty() && tarih.isEmpty())
            continue;
        // The key is in Turkish capitals, so neighbouring rows that differ only in letter case
        // share a line. The line keeps the spelling of its first row.
        const QString anahtar = TurkceBuyukHarf(ogretmen + u'|' + isletme + u'|' + tarih);
        if (satirlar.empty() || anahtar != sonAnahtar || satirlar.back().ogrenciler.size() >= 5) {
            CirakIsletmeSatiri s;
            s.ogretmen = ogretmen;
            s.isletme = isletme;
            s.adres = Hucre(r, cirak::kAdres).trimmed();
            s.telefon = Hucre(r, cirak::kTelefon).trimmed();
            s.meslek = Hucre(r, cirak::kMeslek).trimmed();
            s.tarih = tarih;
            s.usta = Hucre(r, cirak::kUsta).trimmed();
            satirlar.push_back(std::move(s));
            sonAnahtar = anahtar;
        }
        satirlar.back().ogrenciler.push_back({Hucre(r, cirak::kOgrenciAdi).trimmed(), Hucre(r, cirak::kSinif).trimmed(),
                                              Hucre(r, cirak::kOkulNo).trimmed()});
    }
    return satirlar;
}

// An empty text is accepted, so the hours may be left out. Otherwise it must be a whole number
// from 0 to 24: " 8 " passes, while "25", "-1" and "8.5" don't.
bool CirakSaatGecerli(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return true;
    bool tamam = false;
    const int saat = t.toInt(&tamam);
    return tamam && saat >= 0 && saat <= 24;
}

QString CirakSaatMesaji()
{
    return QStringLiteral("Lütfen 0 ile 25 arasında bir saat girin.");
}

CirakIsletmeFormuIsleyici::CirakIsletmeFormuIsleyici(const CizelgeSatirlari& formSatirlari, const QDate& baslangic,
                                                     const QDate& bitis, const QString& saat)
    : m_satirlar(CirakIsletmeSatirlari(formSatirlari)), m_baslangic(baslangic), m_bitis(bitis), m_saat(saat)
{
}

// Resets the position, the running number and the teacher, so a second run of the same handler
// starts as the first did. The labels written here hold for the whole report, and the hours are
// inserted in the sentence just as they were given.
void CirakIsletmeFormuIsleyici::reportStart(report::Report& rapor)
{
    m_sonraki = 0;
    m_sira = 0;
    m_ogretmen.clear();
    const KurumAyarlari& k = kurumAyarlari();
    RaporAlani(rapor, QStringLiteral("lbl_okuladi"), RaporOkulAdi());
    RaporAlani(rapor, QStringLiteral("lbl_ililce"), k.gIlAdi + u'/' + k.gIlceAdi);
    RaporAlani(rapor, QStringLiteral("lbl_aciklama"),
               tarihMetni(m_baslangic) + QStringLiteral(" - ") + tarihMetni(m_bitis) +
                   QStringLiteral(" tarihleri arasında ") + m_saat +
                   QStringLiteral(" Saatlik İşletmelerde Meslek Eğitimi görevimi aşağıda belirtilen işyerlerinde ve "
                                  "bu işyerlerinde çalışmakta olan listedeki öğrencilerle yerine getireceğim.\n"
                                  "Bilgilerinize arz ederim."));
    RaporAlani(rapor, QStringLiteral("lbl_mudur"), k.gMudurAdi);
    RaporAlani(rapor, QStringLiteral("lbl_yardimci"), QString());
}

bool CirakIsletmeFormuIsleyici::fetchData(report::Report& rapor)
{
    if (m_sonraki >= m_satirlar.size())
        return true;
    const CirakIsletmeSatiri& s = m_satirlar[m_sonraki++];
    // Numbering restarts at 1 when the teacher changes. m_ogretmen must be updated with the row,
    // because the group key and the page header both read it.
    if (s.ogretmen != m_ogretmen) {
        m_ogretmen = s.ogretmen;
        m_sira = 0;
    }
    // The number counts printed lines, not workplaces: a visit split over two lines because of its
    // students takes two numbers.
    ++m_sira;
    RaporAlani(rapor, QStringLiteral("fld_isyeriAd"), s.isletme);
    RaporAlani(rapor, QStringLiteral("fld_isyeriAdres"), s.adres);
    RaporAlani(rapor, QStringLiteral("fld_isyerimeslek_alan"), s.meslek);
    RaporAlani(rapor, QStringLiteral("fld_isyeriTel"), s.telefon);
    RaporAlani(rapor, QStringLiteral("fld_tarih"), s.tarih);
    RaporAlani(rapor, QStringLiteral("fld_ustaogr"), s.usta);
    for (int i = 1; i <= 5; ++i) {
        const CirakFormu::Ogrenci o = i <= static_cast<int>(s.ogrenciler.size())
                                          ? s.ogrenciler[static_cast<size_t>(i - 1)]
                                          : CirakFormu::Ogrenci{};
        const QString n = QString::number(i);
        RaporAlani(rapor, QStringLiteral("fld_ogrenciAd") + n, o.ad);
        RaporAlani(rapor, QStringLiteral("fld_sinif") + n, o.sinif);
        RaporAlani(rapor, QStringLiteral("fld_ogrencino") + n, o.numara);
    }
    RaporAlani(rapor, QStringLiteral("lbl_sira"), QString::number(m_sira));
    return false;
}

// Groups by the teacher of the row fetched last, so it relies on fetchData having stored that
// name.
QVariant CirakIsletmeFormuIsleyici::groupKey(report::Report&, const report::Group&)
{
    return m_ogretmen;
}

void CirakIsletmeFormuIsleyici::format(report::Report& rapor, report::Section& bolum)
{
    if (bolum.kind() == report::SectionKind::PageHeader)
        RaporAlani(rapor, QStringLiteral("lbl_koordinator"), m_ogretmen);
}

bool CirakIsletmeFormuIsleyici::previewToolClicked(report::Report&, report::PreviewWindow&, int arac)
{
    return arac == report::PreviewWindow::ToolExcel;
}

// Takes the joined rows and the date range from the list as it stands, so
// OgretmenGorevFormuListesi must have run with the same dates for the sentence and the rows to
// agree.
report::Document CirakIsletmeFormuSayfalari(const CirakGorevListesi& liste, const QString& saat)
{
    CirakIsletmeFormuIsleyici isleyici(liste.SpListeIki_2, liste.TxtBaslamaTarihi, liste.TxtBitisTarihi, saat);
    return CizelgeSayfalari(CirakIsletmeDuzenAdi(), isleyici);
}

}  // namespace nuvri
