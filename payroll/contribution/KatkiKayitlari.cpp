// The month's stored contribution rows: full run, lock, locked read-back and receipt marks.
#include "payroll/contribution/KatkiKayitlari.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OkulGecisi.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "payroll/contribution/KatkiDegisikligi.h"
#include "payroll/contribution/KatkiDonemi.h"
#include "payroll/contribution/KatkiListeleri.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>

#include <map>

namespace nuvri {

namespace {

// The two placeholders are bound year first, then month, which is the order ay() gives. In an
// UPDATE the SET values come before them and further conditions after: mark, year, month,
// workplace name.
const QString kAyKosulu = QStringLiteral("IslemYili = ? AND IslemAyi = ?");

// Read from the session at the moment of the call. A change that runs several statements takes one
// copy first, so that its deletes, inserts and updates speak of the same month.
QVariantList ay()
{
    return {oturum().gIslemYili, oturum().gIslemAyi};
}

// The closing paragraph promises the user that no stored row was changed, so call this only where
// nothing has been committed. An empty `adim` leaves the step line out of the text.
void hataGoster(const QString& baslik, const QString& adim, const QString& neden)
{
    // The busy state is cleared before the box opens, because the box waits for the user's answer.
    ui::dialogs().resetBusy();
    ui::messageBox(baslik + QStringLiteral("\n\n") +
                       (adim.isEmpty() ? QString() : adim + QStringLiteral(":\n")) + neden +
                       QStringLiteral("\n\nKurum.mdb ve okulların yıl veri tabanlarındaki katkı "
                                      "payı kayıtlarının hiçbiri "
                                      "değiştirilmedi."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

// The `main.` prefix is for statements on a KatkiDegisikligi connection, where the schools' tables
// are reached beside Kurum.mdb under the names tablo() gives. Reads that go through kurumDb() use
// the bare table names.
const QString kKilitTablosu = QStringLiteral("main.KatkiPaylariKurumlari");
const QString kIsletmeTablosu = QStringLiteral("main.IsletmeKatkiPaylari");

// A clash and a failure both leave the rows as they were, but they are reported differently: a
// failure has already been shown to the user, while a clash still needs its message, which
// sonucu() builds.
enum class Degisim {
    Yapildi,
    Cakisti, // another clerk changed what the window showed: nothing was written
    Hata,    // failed, the user was told: nothing was written
};

// Runs `yap` as one change over Kurum.mdb and the schools' files; on a failure the user hears
// what failed (the step `yap` was at) and nothing of it stays. `yap` compares what the window
// showed before it writes anything, and gives false, having written nothing, on a clash.
// Within a run that switched schools itself, `gecis` is that run's switch: the working school
// is brought back before the user hears of a failure, as the change's own switch would.
template <typename Yap>
Degisim degisiklikYap(const QString& baslik, const std::vector<int>& okullar, Yap&& yap,
                      std::optional<OkulGecisi>* gecis = nullptr)
{
    // `yap` receives this text by reference and overwrites it as it proceeds, so the catch below
    // names the step reached last. The first value covers a failure while the databases are being
    // opened.
    QString adim = QStringLiteral("Kurum.mdb ve okulların yıl veri tabanları açılırken");
    try {
        // Declared inside the try so that on an exception it is destroyed before the catch body
        // runs. The uncommitted change is therefore gone before the run's switch, on which it was
        // built, is reset and before the message box waits for the user.
        std::optional<KatkiDegisikligi> d;
        if (gecis)
            d.emplace(okullar, **gecis);
        else
            d.emplace(okullar);
        // Leaving here skips commit(), so a `yap` that gives false must not have written before it
        // found the clash.
        if (!yap(*d, adim))
            return Degisim::Cakisti;
        adim = QStringLiteral("Değişiklikler kaydedilirken");
        d->commit();
        return Degisim::Yapildi;
    } catch (const db::Error& e) {
        // This empties the caller's own optional, so after a failure the caller must not use the
        // switch again.
        if (gecis)
            gecis->reset();
        hataGoster(baslik, adim, e.message());
    }
    return Degisim::Hata;
}

// Turns the outcome into what the window receives. Only a clash carries a message, built from the
// differences gathered in `ozet`; a failure gives neither flag and no text, since the user has
// already been told.
KatkiKaydiSonucu sonucu(Degisim d, const BirlesmeOzeti& ozet)
{
    KatkiKaydiSonucu s;
    s.tamam = d == Degisim::Yapildi;
    s.cakisti = d == Degisim::Cakisti;
    if (s.cakisti)
        s.mesaj = KatkiCakismaMesaji(ozet);
    return s;
}

// Declared ahead because the full run uses it before its body appears. `gecis`, `gorulen` and
// `ozet` may be null, but `ozet` must be given whenever `gorulen` is, as the lock comparison
// writes into it.
Degisim ayiKaydet(const std::vector<KatkiIsletmeSonucu>& isletmeler,
                  std::optional<OkulGecisi>* gecis, const KatkiKilidi* gorulen,
                  BirlesmeOzeti* ozet);

QString okulDosyasiAdi(int okulNo)
{
    return QStringLiteral("%1 numaralı okulun yıl veri tabanı").arg(okulNo);
}

// The year databases of the schools a read needs, each opened by itself (the working school
// stays as it is) on first use and kept for the read.
class OkulDosyalari {
public:
    // Keeps a reference to the list, not a copy, so the caller's vector must outlive this object.
    explicit OkulDosyalari(const std::vector<KatkiOkulu>& okullar) : m_okullar(okullar) {}

    // Gives null for a school that has no year database, and the callers skip such a school. The
    // pointer stays valid as long as this object lives, because entries of a std::map do not move
    // when others are added.
    db::Database* dosya(int okulNo)
    {
        if (const auto it = m_dosyalar.find(okulNo); it != m_dosyalar.end())
            return it->second ? &*it->second : nullptr;
        // The entry is made before the file is looked for, so a missing file is remembered as an
        // empty optional and is not searched for again at the next workplace.
        std::optional<db::Database>& d = m_dosyalar[okulNo];
        const QString dersYili = oturum().gDersYili;
        if (OkulGecisi::YilVeritabaniVar(QString::number(okulNo), dersYili))
            d.emplace(db::Database::open(YilVeritabaniYolu(QString::number(okulNo), dersYili),
                                         db::OpenMode::ReadOnly));
        return d ? &*d : nullptr;
    }

    // Gives null when the school is not in the caller's list. That can happen in the locked
    // read-back, where the school numbers come from the stored row.
    const KatkiOkulu* okul(int okulNo) const
    {
        for (const KatkiOkulu& o : m_okullar)
            if (o.okulNo == okulNo)
                return &o;
        return nullptr;
    }

    // The workplace's stored students of the month over the ticked schools.
    KatkiGunToplami toplam(const QString& isletmeAdi, bool yalnizDekontlu)
    {
        KatkiGunToplami t;
        for (const KatkiOkulu& o : m_okullar) {
            // Goes by the schools taking part now, unlike kilitliOgrenciler(), which follows the
            // school codes stored with the workplace. The two can therefore cover different
            // schools.
            if (!o.katilir())
                continue;
            db::Database* d = dosya(o.okulNo);
            if (!d)
                continue;
            // An aggregate without GROUP BY gives exactly one row, so front() is valid even when
            // no student matches. The sums are then NULL and the count 0, which NullToZero turns
            // into plain zeros.
            const QVariantList s =
                d->rows(
                     QStringLiteral(
                         "SELECT count(TCKimlikNo), sum(IslemGunSayisi), sum(EksikGunSayisi) FROM "
                         "OgrenciKatkiPaylari WHERE IslemYili = ? AND IslemAyi = ? AND IsletmeAdi "
                         "= ?") +
                         (yalnizDekontlu ? QStringLiteral(" AND OdemeYapildi = 1") : QString()),
                     ay() << isletmeAdi)
                    .front();
            // The figures add up across schools: 3 students with 60 days in one and 2 students
            // with 45 days in another give 5 students and 105 days.
            t.ogrenciSayisi += static_cast<int>(NullToZero(s.at(0)));
            t.gun += static_cast<int>(NullToZero(s.at(1)));
            t.eksikGun += static_cast<int>(NullToZero(s.at(2)));
        }
        return t;
    }

private:
    const std::vector<KatkiOkulu>& m_okullar;
    // A number not in the map has not been tried yet; a number with an empty optional was tried
    // and has no file.
    std::map<int, std::optional<db::Database>> m_dosyalar;
};

// Reads a workplace's stored row from Kurum.mdb and then its students from the schools named on
// that row. The caller passes `dosyalar` so that a run over many workplaces opens a school's file
// once.
KatkiIsletmeSonucu kilitliOgrenciler(const KatkiIsletmesi& isletme, OkulDosyalari& dosyalar)
{
    KatkiIsletmeSonucu s;
    s.isletme = isletme;
    const std::optional<KatkiIsletmeKaydi> kayit =
        IsletmeKaydiOku(kurumDb(), QStringLiteral("IsletmeKatkiPaylari"), isletme.ad);
    // Without a stored row the result carries just the workplace itself, with no totals and no
    // students.
    if (!kayit)
        return s;
    s.kayitVar = true;
    s.kayit = *kayit;
    s.kayitliPersonelSayisi = kayit->personelSayisi;
    s.kurumKodlari = kayit->kurumKodlari;
    // A row stored with no students needs no school file, so none is opened for it.
    if (kayit->ogrenciSayisi <= 0)
        return s;
    // The schools come from the codes stored with the row, not from the present ticks, so students
    // of a school unticked since then are still listed.
    for (int okulNo : KurumKodlariOkullari(s.kurumKodlari)) {
        db::Database* d = dosyalar.dosya(okulNo);
        if (!d)
            continue;
        const KatkiOkulu* okul = dosyalar.okul(okulNo);
        // A school missing from the caller's list still gives its rows, with an empty school name.
        // The loop keeps the returned vector alive until it ends, so its rows can be moved out
        // below.
        for (KatkiOgrenciSatiri& r :
             OkulunKatkiOgrencileri(*d, okulNo, okul ? okul->okulAdi : QString(), isletme.ad,
                                    isletme.personelSayisi)) {
            // Rounding after each addition keeps binary fractions from piling up: 0.1 + 0.2 gives
            // 0.30000000000000004 in a double and is brought back to 0.30 before the next student
            // is added.
            s.ucretToplami = IkiHaneYuvarla(s.ucretToplami + r.ucret);
            s.katkiToplami = IkiHaneYuvarla(s.katkiToplami + r.katki);
            s.ogrenciler.push_back(std::move(r));
        }
    }
    // Counted from the rows actually read, so it can be lower than the stored count when a
    // school's year database is absent.
    s.ogrenciSayisi = static_cast<int>(s.ogrenciler.size());
    return s;
}

} // namespace

// Takes the month's contribution rows of one workplace in one school and looks up each student's
// class, number and name separately. `personelSayisi` is not read here; the caller's value is
// copied into every row.
std::vector<KatkiOgrenciSatiri> OkulunKatkiOgrencileri(db::Database& okulDb, int okulNo,
                                                       const QString& okulAdi,
                                                       const QString& isletmeAdi,
                                                       qint64 personelSayisi)
{
    std::vector<KatkiOgrenciSatiri> liste;
    // School 12 named "X" becomes "12-X"; with an empty name the text ends at the dash.
    const QString kurumAdi = QString::number(okulNo) + u'-' + okulAdi;
    // Ordering by _rowid_ makes the order repeatable, following the row numbers instead of
    // whatever order the query happens to find.
    const std::vector<QVariantList> ogrenciler =
        okulDb.rows(QStringLiteral("SELECT TCKimlikNo, IslemGunSayisi, EnAzUcret, KatkiPayi, "
                                   "OdemeYapildi, EksikGunSayisi FROM "
                                   "OgrenciKatkiPaylari WHERE ") +
                        kAyKosulu + QStringLiteral(" AND IsletmeAdi = ? ORDER BY _rowid_"),
                    ay() << isletmeAdi);
    for (const QVariantList& o : ogrenciler) {
        KatkiOgrenciSatiri r;
        r.okulNo = okulNo;
        r.kurumAdi = kurumAdi;
        r.tcKimlikNo = NullTrim(o.at(0));
        r.gun = static_cast<int>(NullToZero(o.at(1)));
        r.ucret = IkiHaneYuvarla(NullToZero(o.at(2)));
        r.katki = IkiHaneYuvarla(NullToZero(o.at(3)));
        r.dekont = static_cast<int>(NullToZero(o.at(4)));
        r.eksikGun = static_cast<int>(NullToZero(o.at(5)));
        r.personelSayisi = personelSayisi;
        // One lookup per student. If the same identity number is registered twice, the record with
        // the lowest _rowid_ is used.
        const std::vector<QVariantList> kayit = okulDb.rows(
            QStringLiteral("SELECT Ogr_Sinif, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                           "Ogr_Koordinator_Ogretmen FROM "
                           "OgrenciBilgisi WHERE Ogr_Mernis = ? ORDER BY _rowid_ LIMIT 1"),
            {r.tcKimlikNo});
        // A student who is no longer registered still stays in the list with his amounts; just the
        // class, number, name and coordinator remain empty. Dropping the row would make the totals
        // disagree with what was stored.
        if (!kayit.empty()) {
            const QVariantList& k = kayit.front();
            r.sinif = NullTrim(k.at(0));
            r.ogrNo = NullTrim(k.at(1));
            r.adSoyad = NullTrim(k.at(2)) + u' ' + NullTrim(k.at(3));
            r.koordinator = NullTrim(k.at(4));
        }
        liste.push_back(std::move(r));
    }
    return liste;
}

// A locked month is only read back. An open month is computed, replaces the stored rows in one
// change, and is handed to the caller after that change has succeeded. `tamam` is set on these two
// successful paths alone.
KatkiAyiSonucu KatkiPaylariniHesapla(const KatkiDonemi& donem,
                                     const std::vector<KatkiOkulu>& okullar,
                                     const KatkiSecenekleri& secenekler,
                                     const KatkiIlerlemesi& ilerleme)
{
    KatkiAyiSonucu sonuc;
    sonuc.kilitli = donem.kilitli;
    // The permission matters for an open month, which is about to be rewritten. A locked month is
    // just read, so it passes without the check.
    if (!donem.kilitli && !YazmaHakkiKontrol())
        return sonuc;
    // The user's school's connection waits while the others are visited and serves again
    // when the run brings it back, its catalogue and statements ready.
    const ZiyaretBaglantilari ziyaretler;
    // Kept outside the try because the catch must be able to end the switch, and the store after
    // the try goes on using it. Being declared after `ziyaretler`, it is also destroyed first, so
    // the working school is brought back while the kept connections still exist.
    std::optional<OkulGecisi> gecis;
    try {
        if (donem.kilitli) {
            const std::vector<KatkiIsletmesi> isletmeler =
                KatkiIsletmeleriniTopla(okullar, true, ilerleme);
            sonuc.isletmeler = KilitliIsletmeleriOku(isletmeler, okullar, ilerleme);
            sonuc.tamam = true;
            return sonuc;
        }
        // One switch of schools for the computation and the store that follows: the working
        // school comes back once, when the run ends (or before the user hears of a failure).
        gecis.emplace();
        KatkiAyHesabi hesap = KatkiAyiniHesapla(okullar, secenekler, ilerleme, *gecis);
        // A school whose month has no wages would store a month that pays nothing: the run is
        // refused whole and the month's stored rows stay as they were.
        if (!hesap.sonuc.odenemeyenOkullar.isEmpty()) {
            // The switch ends before the message, so the user's working school is back while the
            // box is open.
            gecis.reset();
            hataGoster(QStringLiteral("KATKI PAYLARI HESAPLANAMADI."), QString(),
                       hesap.sonuc.odenemeyenOkullar.join(QStringLiteral("\n\n")));
            return KatkiAyiSonucu{};
        }
        // Workplaces without students are neither stored nor returned. They are counted first so
        // that the vector is allocated once at its final size.
        sonuc.isletmeler.reserve(static_cast<std::size_t>(
            std::count_if(hesap.sonuc.isletmeler.begin(), hesap.sonuc.isletmeler.end(),
                          [](const KatkiIsletmeSonucu& is) { return !is.ogrenciler.empty(); })));
        for (KatkiIsletmeSonucu& is : hesap.sonuc.isletmeler)
            if (!is.ogrenciler.empty())
                sonuc.isletmeler.push_back(std::move(is));
        // These messages do not stop the run: the month is still stored below and they travel to
        // the caller with the result.
        sonuc.hatalar = std::move(hesap.sonuc.hatalar);
    } catch (const db::Error& e) {
        // Harmless when the failure came from the locked branch, where the switch was never
        // started: resetting an empty optional does nothing.
        gecis.reset();
        hataGoster(QStringLiteral("KATKI PAYLARI HESAPLANAMADI."), QString(), e.message());
        return KatkiAyiSonucu{};
    }
    // The month replaced is the open one the window showed: locked since by another clerk, its
    // rows and receipt marks stay under his lock.
    BirlesmeOzeti ozet;
    // The switch is running at this point, as the paths that did not start it or have ended it
    // returned above. `ozet` is passed by reference, so sonucu() sees the differences that
    // ayiKaydet() has put in it.
    const KatkiKaydiSonucu kayit =
        sonucu(ayiKaydet(sonuc.isletmeler, &gecis, &donem.kilit, &ozet), ozet);
    // A fresh result is returned instead of `sonuc`, so that computed rows which were not stored
    // do not reach the caller as the month's figures.
    if (!kayit) {
        KatkiAyiSonucu yapilmadi;
        yapilmadi.cakisti = kayit.cakisti;
        yapilmadi.mesaj = kayit.mesaj;
        return yapilmadi;
    }
    sonuc.tamam = true;
    return sonuc;
}

// Passes no lock to compare and no running switch. Neither the month's lock nor the write
// permission is checked here, so the caller has to settle both beforehand.
bool KatkiAyiniKaydet(const std::vector<KatkiIsletmeSonucu>& isletmeler)
{
    return ayiKaydet(isletmeler, nullptr, nullptr, nullptr) == Degisim::Yapildi;
}

namespace {

// Replaces the month as a whole: the old rows are deleted in the schools' files and in Kurum.mdb,
// then the new ones are inserted, all inside one change. The receipt marks and paid amounts start
// again from 0, so this must not run on a month whose marks are to be kept.
Degisim ayiKaydet(const std::vector<KatkiIsletmeSonucu>& isletmeler,
                  std::optional<OkulGecisi>* gecis, const KatkiKilidi* gorulen, BirlesmeOzeti* ozet)
{
    const QVariantList buAy = ay();
    // The schools' files looked up once for the whole change.
    const std::vector<int> okulNolari = KatkiOkulNolari();
    return degisiklikYap(
        QStringLiteral("KATKI PAYLARI KAYDEDİLEMEDİ."), okulNolari,
        [&](KatkiDegisikligi& d, QString& adim) {
            // The lock is read through the change's own connection and before the first DELETE,
            // because a false return promises that nothing was written.
            if (gorulen) {
                adim = QStringLiteral("Kurum.mdb (dönemin kilidi okunurken)");
                KilitFarklariniEkle(*ozet, KatkiKilidiOku(d.db(), kKilitTablosu), *gorulen,
                                    KilitDurumu);
                if (ozet->cakisti())
                    return false;
            }
            // Goes over every school number KatkiOkulNolari() gives, not just those in
            // `isletmeler`. Otherwise a school left out of this run would keep its old student
            // rows without a matching workplace row.
            for (int okulNo : okulNolari) {
                if (!d.okulVar(okulNo))
                    continue;
                adim = okulDosyasiAdi(okulNo) + QStringLiteral(" (ayın eski kayıtları silinirken)");
                // The table name is put into the text because SQL placeholders can stand for
                // values but not for tables; the year and month are bound.
                d.db().execute(
                    QStringLiteral("DELETE FROM %1 WHERE ")
                            .arg(d.tablo(okulNo, QStringLiteral("OgrenciKatkiPaylari"))) +
                        kAyKosulu,
                    buAy);
            }
            adim = QStringLiteral("Kurum.mdb (ayın eski işletme kayıtları silinirken)");
            d.db().execute(
                QStringLiteral("DELETE FROM main.IsletmeKatkiPaylari WHERE ") + kAyKosulu, buAy);

            // Each school's statement made once; the step a failure names is written out
            // only when it is needed.
            std::map<int, QString> ogrenciKomutlari;
            // Returns a reference into the map, which stays valid while other schools are added.
            // The statement takes eight values, and the receipt mark is written as a fixed 0.
            const auto ogrenciKomutu = [&](int okulNo) -> const QString& {
                auto it = ogrenciKomutlari.find(okulNo);
                if (it == ogrenciKomutlari.end())
                    it = ogrenciKomutlari
                             .emplace(
                                 okulNo,
                                 QStringLiteral(
                                     "INSERT INTO %1 (IslemYili, IslemAyi, IsletmeAdi, "
                                     "TCKimlikNo, IslemGunSayisi, EksikGunSayisi, EnAzUcret, "
                                     "KatkiPayi, OdemeYapildi) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)")
                                     .arg(d.tablo(okulNo, QStringLiteral("OgrenciKatkiPaylari"))))
                             .first;
                return it->second;
            };
            // Both lists begin with year and month. Cutting them back to two entries before each
            // row keeps that pair and drops the previous row's values.
            QVariantList degerler = buAy;
            QVariantList isletmeDegerleri = buAy;
            int sira = 0;
            for (const KatkiIsletmeSonucu& is : isletmeler) {
                for (const KatkiOgrenciSatiri& o : is.ogrenciler) {
                    const auto adimYaz = [&] {
                        adim = okulDosyasiAdi(o.okulNo) +
                               QStringLiteral(" (%1, %2 %3)")
                                   .arg(is.isletme.ad, o.tcKimlikNo, o.adSoyad);
                    };
                    // A missing file was passed over while deleting, but here a student's row
                    // would be lost, so the whole month is given up. The exception ends in
                    // degisiklikYap(), which does not commit, and the deletes above do not stay
                    // either.
                    if (!d.okulVar(o.okulNo)) {
                        adimYaz();
                        throw db::Error(db::ErrorKind::NotFound,
                                        QStringLiteral("Okulun yıl veri tabanı bulunamadı."));
                    }
                    // Two kept values and six new ones fill the eight placeholders in the order of
                    // the column list.
                    degerler.resize(2);
                    degerler << is.isletme.ad << o.tcKimlikNo << o.gun << o.eksikGun << o.ucret
                             << o.katki;
                    // Caught just to name the student for the message; the same exception then
                    // goes on to degisiklikYap().
                    try {
                        d.db().execute(ogrenciKomutu(o.okulNo), degerler);
                    } catch (const db::Error&) {
                        adimYaz();
                        throw;
                    }
                }
                isletmeDegerleri.resize(2);
                // Seven values after year and month fill the nine placeholders. The student count
                // is the number of rows just inserted, and `sira` is raised before use, so the
                // first workplace gets 1 and the third gets 3, keeping the order of the list.
                isletmeDegerleri << is.isletme.ad << is.isletme.personelSayisi
                                 << static_cast<int>(is.ogrenciler.size()) << is.ucretToplami
                                 << is.katkiToplami << is.kurumKodlari << ++sira;
                try {
                    d.db().execute(
                        QStringLiteral(
                            "INSERT INTO main.IsletmeKatkiPaylari (IslemYili, IslemAyi, "
                            "IsletmeAdi, PersonelSayisi, OgrenciSayisi, EnAzUcret, KatkiPayi, "
                            "KurumKodlari, Sira, OgrenciyeOdenenUcret, OdenenKatkiPayi, "
                            "OdemeYapildi, AgiHaricUcretVeriyor) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0)"),
                        isletmeDegerleri);
                } catch (const db::Error&) {
                    adim = QStringLiteral("Kurum.mdb (%1)").arg(is.isletme.ad);
                    throw;
                }
            }
            return true;
        },
        gecis);
}

} // namespace

// Gives the workplace level of a locked month without the student rows. Workplaces that have no
// stored row are left out, so the result can be shorter than the list and its positions need not
// match.
std::vector<KatkiIsletmeSonucu> KilitliIsletmeleriOku(const std::vector<KatkiIsletmesi>& isletmeler,
                                                      const std::vector<KatkiOkulu>& okullar,
                                                      const KatkiIlerlemesi& ilerleme)
{
    std::vector<KatkiIsletmeSonucu> sonuc;
    OkulDosyalari dosyalar(okullar);
    const int n = static_cast<int>(isletmeler.size());
    for (int i = 0; i < n; ++i) {
        const KatkiIsletmesi& isletme = isletmeler[static_cast<std::size_t>(i)];
        // The counter runs over the whole list, including workplaces that are then skipped, so it
        // still reaches n/n at the end.
        ilerleme.etiketYaz(QStringLiteral("KATKI PAYI HESAPLANIYOR (%1/%2)").arg(i + 1).arg(n));
        const std::optional<KatkiIsletmeKaydi> kayit =
            IsletmeKaydiOku(kurumDb(), QStringLiteral("IsletmeKatkiPaylari"), isletme.ad);
        if (!kayit)
            continue;
        ilerleme.metinYaz(isletme.ad);
        KatkiIsletmeSonucu s;
        s.isletme = isletme;
        s.kayitVar = true;
        s.kayit = *kayit;
        // The totals are those stored when the month was saved and are not worked out again, so a
        // locked month keeps showing the same amounts.
        s.ogrenciSayisi = kayit->ogrenciSayisi;
        s.ucretToplami = kayit->enAzUcret;
        s.katkiToplami = kayit->katkiPayi;
        s.kurumKodlari = kayit->kurumKodlari;
        s.odemeYapildi = kayit->odemeYapildi;
        s.odenenKatki = kayit->odenenKatki;
        s.kayitliPersonelSayisi = kayit->personelSayisi;
        // The day totals are not taken from the workplace's row but summed from the students' rows
        // in the schools taking part now.
        const KatkiGunToplami t = dosyalar.toplam(isletme.ad, false);
        s.gunToplami = t.gun;
        s.eksikGunToplami = t.eksikGun;
        sonuc.push_back(std::move(s));
        ilerleme.nefes();
    }
    return sonuc;
}

KatkiIsletmeSonucu KilitliOgrencileriOku(const KatkiIsletmesi& isletme,
                                         const std::vector<KatkiOkulu>& okullar)
{
    OkulDosyalari dosyalar(okullar);
    return kilitliOgrenciler(isletme, dosyalar);
}

// Gives one entry for each workplace asked for, in the same order, even where nothing is stored.
// All of them share one set of opened school files.
std::vector<KatkiIsletmeSonucu> KilitliOgrencileriOku(const std::vector<KatkiIsletmesi>& isletmeler,
                                                      const std::vector<KatkiOkulu>& okullar,
                                                      const KatkiIlerlemesi& ilerleme)
{
    OkulDosyalari dosyalar(okullar);
    std::vector<KatkiIsletmeSonucu> sonuc;
    const int n = static_cast<int>(isletmeler.size());
    for (int i = 0; i < n; ++i) {
        ilerleme.etiketYaz(QStringLiteral("KATKI PAYI HESAPLANIYOR (%1/%2)").arg(i + 1).arg(n));
        sonuc.push_back(kilitliOgrenciler(isletmeler[static_cast<std::size_t>(i)], dosyalar));
        ilerleme.nefes();
    }
    return sonuc;
}

// A locked month is answered from the stored rows; an open one is computed afresh, and this
// function stores nothing itself.
KatkiIsletmeSonucu IsletmeOgrencileriniBul(const KatkiIsletmesi& isletme, const KatkiDonemi& donem,
                                           const std::vector<KatkiOkulu>& okullar,
                                           const KatkiSecenekleri& secenekler,
                                           const KatkiIlerlemesi& ilerleme)
{
    if (donem.kilitli)
        return KilitliOgrencileriOku(isletme, okullar);
    // Taking front() relies on the computation giving an entry for the single workplace it was
    // handed. The move takes that entry out of the temporary result instead of copying it.
    return std::move(
        KatkiOgrencileriniHesapla({isletme}, okullar, secenekler, ilerleme).isletmeler.front());
}

KatkiGunToplami IsletmeGunToplami(const QString& isletmeAdi, const std::vector<KatkiOkulu>& okullar)
{
    OkulDosyalari dosyalar(okullar);
    return dosyalar.toplam(isletmeAdi, false);
}

// The count is in `ogrenciSayisi` of the result; the day totals beside it likewise cover just the
// students whose receipt mark is 1.
KatkiGunToplami DekontluOgrenciSayisi(const QString& isletmeAdi,
                                      const std::vector<KatkiOkulu>& okullar)
{
    OkulDosyalari dosyalar(okullar);
    return dosyalar.toplam(isletmeAdi, true);
}

namespace {

// Changes the month's lock row in one transaction on Kurum.mdb, when it is still the one the
// clerk's window showed (`gorulen`, when given); `istenen` is what the clerk asked for.
template <typename Yaz>
KatkiKaydiSonucu kilitDegistir(const QString& baslik, const std::optional<KatkiKilidi>& gorulen,
                               const QString& istenen, Yaz&& yaz)
{
    BirlesmeOzeti ozet;
    try {
        db::Database& kurum = kurumDb();
        // The lock is compared and replaced within this one transaction. Leaving without commit(),
        // on a clash or an exception, drops it, and it is already gone when the catch below shows
        // its message.
        db::Transaction islem(kurum);
        // Without a lock to compare, the month's row is replaced whatever it holds at present.
        if (gorulen) {
            KilitFarklariniEkle(ozet,
                                KatkiKilidiOku(kurum, QStringLiteral("KatkiPaylariKurumlari")),
                                *gorulen, TumKilit);
            if (ozet.cakisti()) {
                // What the clerk asked for is added just when there is a clash, since it is then
                // shown together with what has changed.
                ozet.degisiklikler << istenen;
                return sonucu(Degisim::Cakisti, ozet);
            }
        }
        // `yaz` only issues its statements; the commit belongs to this function.
        yaz(kurum);
        islem.commit();
    } catch (const db::Error& e) {
        hataGoster(baslik, QStringLiteral("Kurum.mdb"), e.message());
        return sonucu(Degisim::Hata, ozet);
    }
    return sonucu(Degisim::Yapildi, ozet);
}

} // namespace

// Locking stores which schools were ticked and which options were in force. The contribution rows
// themselves are not touched. A refused permission or an answer other than Yes gives an empty
// result, with neither success nor clash set.
KatkiKaydiSonucu DonemiKilitle(const std::vector<KatkiOkulu>& okullar,
                               const KatkiSecenekleri& secenekler,
                               const std::optional<KatkiKilidi>& gorulen)
{
    if (!YazmaHakkiKontrol())
        return {};
    if (ui::messageBox(
            QStringLiteral("DÖNEM KİLİTLENECEKTİR.\r\n\r\nDEVAM ETMEK İSTİYORMUSUNUZ ?\r\n\r\n"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return {};
    std::vector<int> isaretliler;
    // A ticked school that kodaSigar() refuses is left out of the stored codes without a message
    // here.
    for (const KatkiOkulu& o : okullar)
        if (o.isaretli && o.kodaSigar())
            isaretliler.push_back(o.okulNo);
    KatkiKilidi yeni;
    yeni.kurumKodlari = KurumKodlariYap(isaretliler);
    // This flag has no column of its own in the row inserted below, which carries the school codes
    // and the options; it serves the description of the requested change.
    yeni.kilitli = !isaretliler.empty();
    yeni.secenekler = secenekler;
    return kilitDegistir(
        QStringLiteral("DÖNEM KİLİTLENEMEDİ."), gorulen, KilitDegisikligi(yeni),
        [&](db::Database& kurum) {
            // Deleting before inserting leaves one lock row for the month, also when it was locked
            // before.
            kurum.execute(QStringLiteral("DELETE FROM KatkiPaylariKurumlari WHERE ") + kAyKosulu,
                          ay());
            // Six bound values: year, month, codes and the three options as 1 or 0. OdemeYapildi
            // is a fixed 0 between them.
            kurum.execute(QStringLiteral("INSERT INTO KatkiPaylariKurumlari (IslemYili, "
                                         "IslemAyi, KurumKodlari, OdemeYapildi, KatkiAyi30Gun, "
                                         "KatkiFaaliyetDahil, KatkiOkulDevamDahil) "
                                         "VALUES (?, ?, ?, 0, ?, ?, ?)"),
                          ay() << yeni.kurumKodlari << (secenekler.ay30Gun ? 1 : 0)
                               << (secenekler.faaliyetDahil ? 1 : 0)
                               << (secenekler.okulDevamDahil ? 1 : 0));
        });
}

// Removes just the month's lock row. The receipt marks in the workplace and student rows are not
// written here; they go back to 0 when ayiKaydet() stores the month again.
KatkiKaydiSonucu DonemKilidiniAc(const std::optional<KatkiKilidi>& gorulen)
{
    if (!YazmaHakkiKontrol())
        return {};
    if (ui::messageBox(
            QStringLiteral(
                "DÖNEMİN KİLİTİ AÇILACAKTIR.\r\n\r\n\r\n\r\nDÖNEMİN KİLİTİNİ AÇARSANIZ,\r\n\r\n"
                "Ödeme Dekontu Geldi\r\n\r\nİŞARETLERİ İPTAL EDİLECEKTİR.\r\n\r\n\r\n\r\n"
                "DEVAM ETMEK İSTİYORMUSUNUZ ?\r\n\r\n"),
            ui::Buttons::YesNoCancel, ui::Icon::Question,
            QStringLiteral("DİKKAT")) != ui::Answer::Yes)
        return {};
    // A default KatkiKilidi stands for the requested state, a month without a lock, in the text
    // shown on a clash.
    return kilitDegistir(
        QStringLiteral("DÖNEMİN KİLİTİ AÇILAMADI."), gorulen, KilitDegisikligi(KatkiKilidi{}),
        [&](db::Database& kurum) {
            kurum.execute(QStringLiteral("DELETE FROM KatkiPaylariKurumlari WHERE ") + kAyKosulu,
                          ay());
        });
}

// A row with no snapshot of what the grid showed counts as changed, so it is written and not
// silently passed over. The amounts are compared with AyniKurus because an exact comparison of
// doubles could report a change the clerk did not make.
bool IsletmeDekontu::degisti() const
{
    return !anlik || isaret != anlik->isaret || !AyniKurus(tutar, anlik->tutar);
}

KatkiKaydiSonucu IsletmeDekontlariniKaydet(const std::vector<IsletmeDekontu>& satirlar,
                                           const std::optional<KatkiKilidi>& kilit)
{
    if (!YazmaHakkiKontrol())
        return {};
    // Only what the clerk changed since the grid was filled is written.
    std::vector<const IsletmeDekontu*> degisenler;
    // The pointers refer into `satirlar`, which outlives this call, so no row is copied.
    for (const IsletmeDekontu& s : satirlar)
        if (s.degisti())
            degisenler.push_back(&s);
    BirlesmeOzeti ozet;
    // With nothing changed the save succeeds at once, without opening a database or comparing the
    // lock.
    if (degisenler.empty())
        return sonucu(Degisim::Yapildi, ozet);
    const QVariantList buAy = ay();
    return sonucu(
        degisiklikYap(
            QStringLiteral("DEKONT İŞARETLERİ KAYDEDİLEMEDİ."), KatkiOkulNolari(),
            [&](KatkiDegisikligi& d, QString& adim) {
                adim = QStringLiteral("Kurum.mdb (kayıtlar okunurken)");
                if (kilit)
                    KilitFarklariniEkle(ozet, KatkiKilidiOku(d.db(), kKilitTablosu), *kilit,
                                        KilitDurumu | KilitSecenekleri);
                // The first pass only reads. All changed rows are compared before one is written,
                // so a clash on the last workplace leaves the first one unwritten too.
                for (const IsletmeDekontu* s : degisenler) {
                    // Without a snapshot there is nothing to compare with, so such a row cannot
                    // clash by itself.
                    if (s->anlik)
                        IsletmeFarklariniEkle(
                            ozet, s->isletmeAdi,
                            IsletmeKaydiOku(d.db(), kIsletmeTablosu, s->isletmeAdi),
                            s->anlik->kayitli);
                    // Gathered whether or not there is a clash, because it is known only after the
                    // last row; without one the lines are not shown.
                    if (!s->anlik || s->isaret != s->anlik->isaret)
                        ozet.degisiklikler << DegisiklikSatiri(
                            s->isletmeAdi + QStringLiteral(", Ödeme Dekontu Geldi"),
                            QString::number(s->isaret));
                    if (!s->anlik || !AyniKurus(s->tutar, s->anlik->tutar))
                        ozet.degisiklikler
                            << DegisiklikSatiri(s->isletmeAdi + QStringLiteral(", Yapılacak Ödeme"),
                                                KatkiTutarMetni(s->tutar));
                }
                if (ozet.cakisti())
                    return false;
                for (const IsletmeDekontu* s : degisenler) {
                    adim = QStringLiteral("Kurum.mdb (%1)").arg(s->isletmeAdi);
                    // The values are bound in the order of the text: mark and amount for SET, then
                    // year, month and workplace name for WHERE.
                    d.db().execute(
                        QStringLiteral("UPDATE main.IsletmeKatkiPaylari SET OdemeYapildi = ?, "
                                       "OdenenKatkiPayi = ? WHERE ") +
                            kAyKosulu + QStringLiteral(" AND IsletmeAdi = ?"),
                        QVariantList{s->isaret, IkiHaneYuvarla(s->tutar)} + buAy +
                            QVariantList{s->isletmeAdi});
                    // A workplace whose students brought only some receipts keeps their own
                    // marks.
                    if (s->isaret >= 2)
                        continue;
                    // A mark of 0 or 1 is handed down to the workplace's students of the month:
                    // with codes for two schools, 1 sets their marks to 1 in both files. A school
                    // without a year database is passed over.
                    for (int okulNo : KurumKodlariOkullari(s->kurumKodlari)) {
                        if (!d.okulVar(okulNo))
                            continue;
                        adim = okulDosyasiAdi(okulNo) + QStringLiteral(" (%1)").arg(s->isletmeAdi);
                        d.db().execute(
                            QStringLiteral("UPDATE %1 SET OdemeYapildi = ? WHERE ")
                                    .arg(d.tablo(okulNo, QStringLiteral("OgrenciKatkiPaylari"))) +
                                kAyKosulu + QStringLiteral(" AND IsletmeAdi = ?"),
                            QVariantList{s->isaret} + buAy + QVariantList{s->isletmeAdi});
                    }
                }
                return true;
            }),
        ozet);
}

IsletmeOdemeDurumu IsletmeOdemeDurumuBul(const std::vector<OgrenciDekontu>& ogrenciler,
                                         double isletmeKatkisi)
{
    IsletmeOdemeDurumu d;
    for (const OgrenciDekontu& o : ogrenciler)
        if (o.isaret == 1)
            d.odenecek = IkiHaneYuvarla(d.odenecek + o.katki);
    // Tested before the full amount, so a workplace whose own contribution is 0 gets status 0 and
    // not 1.
    if (AyniKurus(d.odenecek, 0))
        d.durum = 0;
    else if (AyniKurus(d.odenecek, isletmeKatkisi))
        d.durum = 1;
    else
        d.durum = 2;
    return d;
}

// Writes the students' marks and then derives the workplace's status from them, the opposite
// direction to IsletmeDekontlariniKaydet(), which hands a workplace's mark down to its students.
OgrenciDekontSonucu OgrenciDekontlariniKaydet(const QString& isletmeAdi,
                                              const std::vector<OgrenciDekontu>& ogrenciler,
                                              const std::optional<KatkiKilidi>& kilit,
                                              const std::optional<KatkiIsletmeKaydi>& isletme)
{
    OgrenciDekontSonucu sonuc;
    if (!YazmaHakkiKontrol())
        return sonuc;
    // Only the marks the clerk changed since the frame was filled are written; with none the
    // workplace keeps its stored status.
    std::vector<const OgrenciDekontu*> degisenler;
    // A student without a snapshot counts as changed. The pointers refer into the caller's vector,
    // which outlives the call.
    for (const OgrenciDekontu& o : ogrenciler)
        if (!o.anlik || o.isaret != o.anlik->isaret)
            degisenler.push_back(&o);
    if (degisenler.empty()) {
        sonuc.tamam = true;
        if (isletme)
            sonuc.odeme = {isletme->odemeYapildi, isletme->odenenKatki};
        return sonuc;
    }
    const QVariantList buAy = ay();
    BirlesmeOzeti ozet;
    const Degisim degisim = degisiklikYap(
        QStringLiteral("ÖĞRENCİ DEKONT İŞARETLERİ KAYDEDİLEMEDİ."), KatkiOkulNolari(),
        [&](KatkiDegisikligi& d, QString& adim) {
            adim = QStringLiteral("Kurum.mdb (%1)").arg(isletmeAdi);
            if (kilit)
                KilitFarklariniEkle(ozet, KatkiKilidiOku(d.db(), kKilitTablosu), *kilit,
                                    KilitDurumu | KilitSecenekleri);
            // Read even when there is no row to compare with, because its school codes and
            // contribution are needed for the status further down.
            const std::optional<KatkiIsletmeKaydi> kayit =
                IsletmeKaydiOku(d.db(), kIsletmeTablosu, isletmeAdi);
            if (isletme)
                IsletmeFarklariniEkle(ozet, isletmeAdi, kayit, *isletme);
            for (const OgrenciDekontu* o : degisenler) {
                const QString ogrenci = isletmeAdi + QStringLiteral(", ") +
                                        (o->tcKimlikNo + u' ' + o->adSoyad).trimmed();
                if (o->anlik) {
                    adim = okulDosyasiAdi(o->okulNo) +
                           QStringLiteral(" (%1, %2)").arg(isletmeAdi, o->tcKimlikNo);
                    // If the school's year database is gone, an empty record is compared with the
                    // snapshot, so its absence takes part in the comparison instead of being
                    // skipped.
                    OgrenciFarklariniEkle(
                        ozet, ogrenci,
                        d.okulVar(o->okulNo)
                            ? OgrenciKaydiOku(
                                  d.db(), d.tablo(o->okulNo, QStringLiteral("OgrenciKatkiPaylari")),
                                  isletmeAdi, o->tcKimlikNo)
                            : std::nullopt,
                        *o->anlik);
                }
                ozet.degisiklikler << DegisiklikSatiri(
                    ogrenci + QStringLiteral(", Ödeme Dekontu Geldi"), QString::number(o->isaret));
            }
            // Up to here the change has only read, which is what makes it right to give false;
            // from the next loop on it writes.
            if (ozet.cakisti())
                return false;
            for (const OgrenciDekontu* o : degisenler) {
                if (!d.okulVar(o->okulNo))
                    continue;
                adim = okulDosyasiAdi(o->okulNo) +
                       QStringLiteral(" (%1, %2)").arg(isletmeAdi, o->tcKimlikNo);
                d.db().execute(
                    QStringLiteral("UPDATE %1 SET OdemeYapildi = ? WHERE ")
                            .arg(d.tablo(o->okulNo, QStringLiteral("OgrenciKatkiPaylari"))) +
                        kAyKosulu + QStringLiteral(" AND IsletmeAdi = ? AND TCKimlikNo = ?"),
                    QVariantList{o->isaret} + buAy + QVariantList{isletmeAdi, o->tcKimlikNo});
            }
            // The workplace's status from its students as stored now, the marks just written
            // among them.
            std::vector<OgrenciDekontu> isaretliler;
            // Follows all the schools on the stored row, so students whose marks were not changed
            // count as well. Without a stored row there are no schools, the list stays empty and
            // the status comes out as 0.
            for (int okulNo : KurumKodlariOkullari(kayit ? kayit->kurumKodlari : QString())) {
                if (!d.okulVar(okulNo))
                    continue;
                adim = okulDosyasiAdi(okulNo) + QStringLiteral(" (%1)").arg(isletmeAdi);
                // Read through the same connection as the updates above, which is why it sees the
                // marks although they are not committed yet.
                for (const QVariantList& r : d.db().rows(
                         QStringLiteral("SELECT KatkiPayi FROM %1 WHERE ")
                                 .arg(d.tablo(okulNo, QStringLiteral("OgrenciKatkiPaylari"))) +
                             kAyKosulu + QStringLiteral(" AND IsletmeAdi = ? AND OdemeYapildi = 1"),
                         buAy + QVariantList{isletmeAdi}))
                    isaretliler.push_back({QString(), 1, okulNo, NullToZero(r.at(0))});
            }
            // The status is compared with the stored contribution, not with the one the window
            // showed.
            sonuc.odeme = IsletmeOdemeDurumuBul(isaretliler, kayit ? kayit->katkiPayi : 0);
            adim = QStringLiteral("Kurum.mdb (%1)").arg(isletmeAdi);
            d.db().execute(
                QStringLiteral(
                    "UPDATE main.IsletmeKatkiPaylari SET OdemeYapildi = ?, OdenenKatkiPayi = ? "
                    "WHERE ") +
                    kAyKosulu + QStringLiteral(" AND IsletmeAdi = ?"),
                QVariantList{sonuc.odeme.durum, sonuc.odeme.odenecek} + buAy +
                    QVariantList{isletmeAdi});
            return true;
        });
    // Fills just the base part, leaving `odeme` as the change set it. Since that happens before
    // the commit, `odeme` is to be used only when `tamam` is set.
    static_cast<KatkiKaydiSonucu&>(sonuc) = sonucu(degisim, ozet);
    return sonuc;
}

} // namespace nuvri
