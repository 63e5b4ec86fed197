// The shared conventions of the duty and guidance form windows.
#include "coordination/dutyforms/GorevFormuOrtak.h"

#include "core/lib/ProgressHelpers.h"

#include "coordination/charts/CizelgeOrtak.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/report/BosListe.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/EvrakBarkodu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/sms/SmsMetinleri.h"
#include "platform/db/Error.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Collector.h"
#include "platform/ui/Dialogs.h"
#include "settings/teachers/OgretmenFoto.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nuvri {

// Holds the rules the duty and guidance form windows share: file names and mail subjects per form
// type, the teacher list, the working month, duty days and times, document barcodes and the
// mailing loop. GorevFormuOgretmenleri gives each teacher a PDF path, and GorevFormuPostaDongusu
// later deletes, writes and lists exactly that path for mailing. Its result goes to
// GorevFormuPostalariniGoster, which shows the errors and then the mail window. Duty days come
// either from dated visits or from a weekly pattern that HaftalikGorevGunu checks against the
// calendar. GorevFormuAySec also changes the session's working month, which outlives the call.
QString GorevFormuPdfYolu(GorevFormuTuru tur, const QString& ad, const QString& soyad)
{
    switch (tur) {
    case GorevFormuTuru::TopluGorev:
        return OgretmenEPostaDosyasi(ad, soyad, QStringLiteral("GorevFormu.PDF"));
    // Monthly and weekly forms share one file name, so for the same teacher a run of either
    // replaces the PDF of the other.
    case GorevFormuTuru::AylikGorev:
    case GorevFormuTuru::HaftalikGorev:
        return OgretmenEPostaDosyasi(ad, soyad, QStringLiteral("AylikGorevFormu.PDF"));
    case GorevFormuTuru::GunlukRehberlik: {
        // Folded first: the fold turns "\" into "/", which the safe name then drops.
        QString a = ad.trimmed();
        QString s = soyad.trimmed();
        return OgretmenEPostaDosyasi(SMSMetniDuzelt(a), SMSMetniDuzelt(s), QStringLiteral("GunlukRehberlikFormu.PDF"));
    }
    }
    // Reached only by a value outside the cases above. The mailing loop reports an empty path as a
    // file name that could not be made.
    return {};
}

QString GorevFormuKonusu(GorevFormuTuru tur)
{
    switch (tur) {
    case GorevFormuTuru::TopluGorev:
        return QStringLiteral("Görev Formları");
    case GorevFormuTuru::AylikGorev:
        return QStringLiteral("Aylık Görev Formu");
    case GorevFormuTuru::HaftalikGorev:
        return QStringLiteral("Haftalık Görev Formu");
    case GorevFormuTuru::GunlukRehberlik:
        return QStringLiteral("Günlük Rehberlik Formu");
    }
    // Keeps the function defined for a value outside the enum's names; a new form type needs a
    // case here and in GorevFormuPdfYolu.
    return {};
}

// Reads the coordinator teachers in name order and fixes each one's PDF path for the given form
// type. The same teacher thus has different paths in windows of different types.
std::vector<GorevFormuOgretmeni> GorevFormuOgretmenleri(db::Database& db, GorevFormuTuru tur)
{
    std::vector<GorevFormuOgretmeni> ogretmenler;
    const auto satirlar = db.rows(QStringLiteral(
        "SELECT KO_ogretmen_adi, KO_ogretmen_soyadi, KO_ogretmen_bolum_adi, KO_ogretmen_semt, KO_Ogretmen_EPosta "
        "FROM KoordinatorBilgisi ORDER BY KO_ogretmen_adi, KO_ogretmen_soyadi"));
    ogretmenler.reserve(satirlar.size());
    // The positions follow the column order of the SELECT, so a column added in the middle shifts
    // those after it.
    for (const QVariantList& s : satirlar) {
        GorevFormuOgretmeni o;
        o.adi = NullTrim(s.at(0));
        o.soyadi = NullTrim(s.at(1));
        o.alan = NullTrim(s.at(2));
        o.semt = NullTrim(s.at(3));
        o.eposta = NullTrim(s.at(4));
        o.pdfYolu = GorevFormuPdfYolu(tur, o.adi, o.soyadi);
        ogretmenler.push_back(o);
    }
    return ogretmenler;
}

// Selects the month at `konum` and writes it into the session as well as returning it, so code
// that reads the working month from oturum() sees the change.
SecilenAy GorevFormuAySec(int konum)
{
    SecilenAy secilen;
    // Positions outside the table are pulled to its ends, so 0 and -1 both select month 1, and the
    // array reads below stay in range.
    secilen.sira = std::clamp(konum, 1, static_cast<int>(DonemAyTablosu::kAySayisi));
    const DonemAyTablosu& t = donemAyTablosu();
    const auto p = static_cast<size_t>(secilen.sira);
    OturumBilgisi& o = oturum();
    o.gIslemAySirasi = secilen.sira;
    o.gIslemYili = t.gYilKodu[p];
    o.gIslemAyi = t.gAyKodu[p];
    secilen.ilkGun = QDate(o.gIslemYili, o.gIslemAyi, 1);
    // The last day is the first plus the month's length less one: 1 February 2024 plus 28 days is
    // 29 February. With an invalid first day sonGun is left unset.
    if (secilen.ilkGun.isValid())
        secilen.sonGun = secilen.ilkGun.addDays(secilen.ilkGun.daysInMonth() - 1);
    return secilen;
}

bool AlanSuzgectenGecer(const QString& alan, const QStringList& isaretliAlanlar)
{
    const QString a = alan.trimmed();
    // No ticked area means no filtering, and a teacher without an area passes whatever filter is
    // set.
    if (isaretliAlanlar.isEmpty() || a.isEmpty())
        return true;
    return std::any_of(isaretliAlanlar.begin(), isaretliAlanlar.end(),
                       [&](const QString& secili) { return secili.trimmed() == a; });
}

// Gives the duty times of a weekly row on one day, or nothing if the day is missing from the
// calendar, is not a working day, or has no marked period in the row.
std::optional<GorevGunu> HaftalikGorevGunu(const GorevSatiri& satir, const QDate& gun,
                                           DersSaatiTablosu& dersSaatleri, GorevDonemleri kapsam)
{
    const std::optional<TakvimGunu> takvim = TakvimGunuOku(gun, dersSaatleri);
    if (!takvim || !takvim->calisilir)
        return std::nullopt;
    const QString& maske = satir.programSaati[static_cast<size_t>(takvim->haftaGunu)];
    // TumMaske examines the full mask; otherwise only as many periods as the day has lessons, so
    // marks beyond the day's last lesson do not count.
    const int donemSayisi =
        kapsam == GorevDonemleri::TumMaske ? kMaskeUzunlugu : takvim->dersSayisi;
    const auto donemler = IsaretliDonemler(maske, donemSayisi);
    if (!donemler)
        return std::nullopt;
    // The result is one unbroken span: for donemler {2, 5} it runs from the start time at index 2
    // to the end time at index 5, whatever lies between.
    return GorevGunu{gun, dersSaatleri.gDersBaslamaSaati[static_cast<size_t>(donemler->first)],
                     dersSaatleri.gDersBitisSaati[static_cast<size_t>(donemler->second)]};
}

// Lists a teacher's duty days at one workplace. The dated model takes days and times from the
// recorded visits; otherwise the weekly row is tested against each day of the range. An invalid or
// reversed range, or a missing weekly row, gives an empty list.
std::vector<GorevGunu> OgretmenGorevGunleri(db::Database& db, const QString& ad, const QString& soyad,
                                            const QString& isletme, const QDate& baslangic, const QDate& bitis,
                                            GorevModeli model, DersSaatiTablosu& dersSaatleri)
{
    std::vector<GorevGunu> gunler;
    if (!baslangic.isValid() || !bitis.isValid() || bitis < baslangic)
        return gunler;
    if (model == GorevModeli::Tarihli) {
        for (const GorevSatiri& z : AraliktakiZiyaretler(db, baslangic, bitis, {ad, soyad, isletme}))
            gunler.push_back({z.tarih(), z.gittigiSaat, z.donduguSaat});
        return gunler;
    }
    const std::optional<GorevSatiri> satir = HaftalikGorevSatiri(db, ad, soyad, isletme);
    if (!satir)
        return gunler;
    // Both ends are included, so a range of one day is tested once.
    for (QDate gun = baslangic; gun <= bitis; gun = gun.addDays(1))
        if (std::optional<GorevGunu> g = HaftalikGorevGunu(*satir, gun, dersSaatleri))
            gunler.push_back(*g);
    return gunler;
}

// Orders by first name, then by surname when the first names compare equal. Equal pairs give false
// both ways, as ordered containers and sorting require.
bool AdSoyadSirasi::operator()(const std::pair<QString, QString>& a, const std::pair<QString, QString>& b) const
{
    if (const int k = db::compareTurkish(a.first, b.first))
        return k < 0;
    return db::compareTurkish(a.second, b.second) < 0;
}

bool GunlukEvrakBarkodlari::Sira::operator()(const Anahtar& a, const Anahtar& b) const
{
    // The workplace as the table's collation compares it, the day as plain text.
    if (const int k = db::compareTurkish(a.isletme, b.isletme))
        return k < 0;
    // Text order is date order here, because both oku() and al() build the day as yyyy-MM-dd.
    return a.gun < b.gun;
}

GunlukEvrakBarkodlari::GunlukEvrakBarkodlari(const QString& belgeTuru, const QString& ogretmenAdi,
                                             const QString& ogretmenSoyadi)
    : m_tur(belgeTuru), m_adi(ogretmenAdi), m_soyadi(ogretmenSoyadi)
{
}

// Fetches all codes of this document type and teacher in one query, which spares al() a look-up
// per form.
void GunlukEvrakBarkodlari::oku()
{
    // Set before the query, so if that throws, later calls do not repeat it and go to the
    // allocator form by form.
    m_okundu = true;
    // The first row of a form wins, as the allocator's own look-up takes the first it finds.
    const auto satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT Isletme_Adi, substr(Belge_Tarihi, 1, 10), Barkod_Kodu FROM EvrakTakibi "
                       "WHERE Belge_Turu = ? AND Ogretmen_Adi = ? AND Ogretmen_Soyadi = ? ORDER BY rowid"),
        {m_tur, m_adi, m_soyadi});
    for (const QVariantList& s : satirlar) {
        const QString kod = NullTrim(s.at(2));
        // try_emplace leaves an existing key alone, which is what makes the first row win. A code
        // that cannot be decoded is kept as empty text, and al() then returns that empty text.
        m_kodlar.try_emplace(Anahtar{s.at(0).toString(), s.at(1).toString()}, EvrakBarkodCoz(kod) ? kod : QString());
    }
}

QString GunlukEvrakBarkodlari::al(const QString& isletme, const QDate& tarih)
{
    // Inside a bulk run the allocator finds every form in the run's own lookup.
    if (m_tur.isEmpty() || m_adi.isEmpty() || m_soyadi.isEmpty() || isletme.isEmpty() ||
        !tarih.isValid() || EvrakBarkodCalismasi::etkin())
        return EvrakBarkodAl(m_tur, m_adi, m_soyadi, isletme, tarih);
    // The table is read on the first request that needs it, so an object that is never asked costs
    // no query.
    if (!m_okundu)
        oku();
    // The day must have the same form as the first ten characters read in oku(), or stored codes
    // would not be found.
    Anahtar anahtar{isletme, tarih.toString(QStringLiteral("yyyy-MM-dd"))};
    const auto bulunan = m_kodlar.find(anahtar);
    if (bulunan != m_kodlar.end())
        return bulunan->second;
    const QString kod = EvrakBarkodAl(m_tur, m_adi, m_soyadi, isletme, tarih);
    // A code the allocator could not give is asked for again next time, as before.
    if (!kod.isEmpty())
        m_kodlar.emplace(std::move(anahtar), kod);
    return kod;
}

void EskiPdfSil(const QString& yol)
{
    // An empty path, a missing file and a folder are all left alone.
    if (!yol.isEmpty() && QFileInfo(yol).isFile())
        QFile::remove(yol);
}

// Makes one PDF per ticked teacher and collects the mail rows. A teacher gets a mail row only
// after his file was written, and a failure with one teacher is noted in hatalar without ending
// the loop.
GorevFormuPostaSonucu GorevFormuPostaDongusu(const std::vector<GorevFormuOgretmeni>& ogretmenler,
                                             const GorevFormuPostaAyarlari& ayarlar,
                                             const OgretmenSayfalari& sayfalar)
{
    GorevFormuPostaSonucu sonuc;
    // Without the folder no file could be written, so the loop ends with one error before any
    // teacher is handled.
    if (!KlasorOlustur(EPostaKlasoru())) {
        sonuc.hatalar << EPostaKlasoru() + QStringLiteral(": klasör oluşturulamadı.");
        return sonuc;
    }
    const int isaretli =
        static_cast<int>(std::count_if(ogretmenler.begin(), ogretmenler.end(),
                                       [](const GorevFormuOgretmeni& o) { return o.isaretli; }));
    UzunIslem islem(QStringLiteral("E-posta dosyaları hazırlanıyor..."), isaretli);
    int satir = 0;
    int sira = 0;
    for (const GorevFormuOgretmeni& o : ogretmenler) {
        // satir counts every teacher and is the row given to sayfalar, while sira counts only
        // ticked ones for the progress. With ticks 0, 1, 1 the third teacher has satir 3 and sira
        // 2.
        ++satir;
        if (o.isaretli && !islem.adim(++sira, o.metin())) {
            sonuc.durduruldu = true;
            break;
        }
        // Deleted before the new pages are made, so a teacher who ends up without pages, or whose
        // file cannot be written, does not keep a PDF from an earlier run. It must stay ahead of
        // the skip below for unticked teachers to be covered.
        if (o.isaretli || ayarlar.isaretsizEskisiSilinir)
            EskiPdfSil(o.pdfYolu);
        if (!o.isaretli || (ayarlar.epostaGerekli && o.eposta.trimmed().isEmpty()))
            continue;
        std::optional<report::Document> belge = sayfalar(o, satir);
        // Stopped while the teacher's pages were made: he gets no file.
        if (islem.durduruldu()) {
            sonuc.durduruldu = true;
            break;
        }
        // Having no pages is not an error: the teacher is passed over without a message.
        if (!belge || belge->isEmpty())
            continue;
        if (o.pdfYolu.isEmpty()) {
            sonuc.hatalar << o.metin() + QStringLiteral(": öğretmenin adından dosya adı yapılamadı.");
            continue;
        }
        // A new collector for each teacher keeps one teacher's pages out of the next one's file.
        report::Collector toplayici = AR_BosListe();
        toplayici.append(*belge);
        QString hata;
        if (!toplayici.writePdf(o.pdfYolu, &hata)) {
            sonuc.hatalar << o.pdfYolu + QStringLiteral(": ") + hata;
            continue;
        }
        // When an address is not required, a teacher without one still gets his PDF but no mail
        // row.
        if (!o.eposta.trimmed().isEmpty())
            sonuc.postalar << TopluEPostaSatiri{o.metin(), o.eposta.trimmed(), o.pdfYolu, ayarlar.konu};
    }
    return sonuc;
}

void GorevFormuPostalariniGoster(QWidget* sahip, const GorevFormuPostaSonucu& sonuc)
{
    // After a stop neither the errors nor the mail window is shown, even if some files were
    // finished.
    if (sonuc.durduruldu)
        return;
    if (!sonuc.hatalar.isEmpty())
        ui::messageBox(QStringLiteral("Aşağıdaki dosyalar yazılamadı; bu öğretmenlere e-posta gönderilmeyecek.\n\n") +
                           sonuc.hatalar.join(u'\n'),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    TopluEMailGoster(sahip, sonuc.postalar);
}

// Shows or hides a control and its numbered copies together: for a name X these are X and X1 to
// X4. Names the layout does not have are skipped.
void KopyalariGoster(report::Layout& duzen, const QString& ad, bool gorunur)
{
    if (report::Control* c = duzen.control(ad))
        c->setVisible(gorunur);
    for (int k = 1; k <= 4; ++k)
        if (report::Control* c = duzen.control(ad + QString::number(k)))
            c->setVisible(gorunur);
}

// Runs `is` and turns a database error into a message box and false. Other exceptions, such as
// layout errors, pass through to the caller, and whatever `is` changed before failing stays
// changed.
bool GorevFormuDbIsi(const std::function<void()>& is, const QString& rutin)
{
    try {
        is();
        return true;
    } catch (const db::Error& hata) {
        GenelHataMesaji2(hata.primaryCode(), hata.message(), rutin, true);
        return false;
    }
}

}  // namespace nuvri
