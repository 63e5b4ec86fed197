// The carry-over run: checks, one transaction per step, messages.
#include "imports/pastyear/GecmisYilAktarimi.h"

#include "core/lib/ProgressHelpers.h"

#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "imports/pastyear/GecmisYilKaynagi.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

#include <optional>

namespace nuvri::gecmisyil {

namespace {

// Carries the chosen data of an earlier year into the current year's database, step by step.
// GecmisYilVerileriniAktar checks the request and both databases, asks for confirmation, then runs
// the ticked base steps in row order and the student step last. adimCalistir gives each step its
// own transaction, so a failure or cancel undoes that step alone and the earlier ones stay
// committed. The outcome of each step is gathered in a GecmisYilAktarimSonucu, from which
// kapanisMesaji writes the closing message.
const QString kUyari = QStringLiteral("UYARI");
const QString kOgrenciAdimi = QStringLiteral("ÖĞRENCİ BİLGİLERİ");
constexpr int kListelenecekOgrenci = 20;

// A message shown with the normal pointer, the hourglass coming back afterwards.
ui::Answer sor(const ui::Message& m)
{
    ui::Dialogs& d = ui::dialogs();
    // Read once, before endBusy changes it. With a depth of 2 the pointer is released twice and
    // taken twice, so the BusyCursor objects further up still find the count they will later undo.
    const int derinlik = d.busyDepth();
    for (int i = 0; i < derinlik; ++i)
        d.endBusy();
    const ui::Answer cevap = d.message(m);
    for (int i = 0; i < derinlik; ++i)
        d.beginBusy();
    return cevap;
}

bool onaylandi()
{
    ui::Message m;
    m.text = QStringLiteral("AKTARMA İŞLEMİ BAŞLATILACAKTIR...\n\n\nDAHA ÖNCE AKTARILAN BİLGİLER VARSA,\n\n"
                            "YENİ BİLGİLERE DEĞİŞEBİLİR...\n\n\nDEVAM ETMEK İSTİYORMUSUNUZ???\n\n\n");
    m.title = kUyari;
    m.buttons = ui::Buttons::YesNo;
    m.icon = ui::Icon::Question;
    // The second button is No, so pressing Enter without reading does not start the run.
    m.defaultButton = 2;
    return sor(m) == ui::Answer::Yes;
}

// Tamam is committed; the other three are rolled back. HataDevam and HataDur carry the clerk's
// answer after an error, while Iptal comes from the cancel button and asks nothing.
enum class AdimSonucu { Tamam, HataDevam, HataDur, Iptal };

// Runs one step in one transaction of the current year; a failure rolls it back and asks
// whether to go on.
AdimSonucu adimCalistir(const std::function<void()>& adim, const QString& rutin, bool ayarAdimi)
{
    db::Database& db = ogrenciDb();
    long kod = 0;
    QString aciklama;
    try {
        // An exception destroys islem before commit is reached, and that is the rollback. It
        // happens before the handlers run, so no transaction stays open while the error message
        // waits for an answer.
        db::Transaction islem(db);
        adim();
        islem.commit();
        return AdimSonucu::Tamam;
    } catch (const IslemDurduruldu&) {
        // The cancel undid the settings step too, so the loaded records are read again. An error
        // in that reading is dropped, and the caller still gets Iptal.
        if (ayarAdimi) {
            try {
                SabitBilgileriYukle();
            } catch (const std::exception&) {
            }
        }
        return AdimSonucu::Iptal;
    } catch (const db::Error& e) {
        kod = e.primaryCode();
        aciklama = e.message();
    } catch (const std::exception& e) {
        // Only a database error brings a code; for anything else the message shows 0.
        aciklama = QString::fromUtf8(e.what());
    }
    if (ayarAdimi) {
        // The settings records follow the rolled-back settings again.
        try {
            // An error here is dropped so that the step's own error is the one shown.
            SabitBilgileriYukle();
        } catch (const std::exception&) {
        }
    }
    ui::Message m;
    m.text = AdimHatasiMetni(rutin, kod, aciklama);
    m.title = kUyari;
    m.buttons = ui::Buttons::YesNo;
    m.icon = ui::Icon::Warning;
    m.defaultButton = 2;
    // Anything but Yes stops the run, and No is the default button.
    return sor(m) == ui::Answer::Yes ? AdimSonucu::HataDevam : AdimSonucu::HataDur;
}

QString maddeler(const QStringList& satirlar)
{
    QString metin;
    for (const QString& s : satirlar)
        metin += QStringLiteral("   - ") + s + QLatin1Char('\n');
    return metin;
}

// Returns an empty text when nobody was left out, so callers append it without asking. For 25
// students it gives the count, 20 lines and a last line for the remaining 5.
QString kimliksizlerMetni(const QStringList& ogrenciler)
{
    if (ogrenciler.isEmpty())
        return {};
    QString metin = QStringLiteral("\nKİMLİK NUMARASI OLMADIĞI İÇİN AKTARILMAYAN ÖĞRENCİLER (%1):\n")
                        .arg(ogrenciler.size());
    metin += maddeler(ogrenciler.mid(0, kListelenecekOgrenci));
    if (ogrenciler.size() > kListelenecekOgrenci)
        metin += QStringLiteral("   ... ve %1 öğrenci daha\n").arg(ogrenciler.size() - kListelenecekOgrenci);
    return metin;
}

void kapanisMesaji(const GecmisYilAktarimIstegi& istek, const GecmisYilAktarimSonucu& sonuc)
{
    const QString kontrol =
        QStringLiteral("LÜTFEN BAŞLANGIÇ VE BİTİŞ DÖNEM TARİHLERİ İLE\n\nBAŞLIK VE ONAY BİLGİLERİNİ KONTROL EDİNİZ...\n");
    // Durduruldu needs no test of its own: it is set only after a failed step has been recorded. A
    // run that went on past a failure also counts as incomplete here, although its state is Bitti.
    const bool hata = !sonuc.basarisizAdimlar.isEmpty() || sonuc.ogrenciAdimiBasarisiz ||
                      sonuc.durum == GecmisYilAktarimSonucu::Durum::IptalEdildi;
    if (!hata) {
        ui::Message m;
        m.text = QStringLiteral("AKTARMA İŞLEMİ TAMAMLANMIŞTIR...\n\n") + kontrol + QStringLiteral("\n\n") +
                 kimliksizlerMetni(sonuc.ogrenciler.kimlikNumarasiOlmayanlar);
        sor(m);
        return;
    }

    QStringList basarisiz;
    for (int satir : sonuc.basarisizAdimlar)
        basarisiz << TemelAdimlar()[static_cast<std::size_t>(satir - 1)].baslik;
    if (sonuc.ogrenciAdimiBasarisiz)
        basarisiz << kOgrenciAdimi;
    QStringList yapilmayan;
    if (sonuc.durum == GecmisYilAktarimSonucu::Durum::IptalEdildi) {
        // The step at hand and every later one.
        if (sonuc.iptalEdilenAdim > 0)
            for (int satir = sonuc.iptalEdilenAdim; satir <= kTemelAdimSayisi; ++satir)
                if (istek.temelAdim(satir))
                    yapilmayan << TemelAdimlar()[static_cast<std::size_t>(satir - 1)].baslik;
        // The student step runs last, so a cancel at any point leaves it undone. When the cancel
        // fell in that step itself, iptalEdilenAdim is 0 and no base step is listed above.
        if (istek.ogrenci.herhangiBirGrup())
            yapilmayan << kOgrenciAdimi;
    } else if (sonuc.durum == GecmisYilAktarimSonucu::Durum::Durduruldu) {
        const int son = sonuc.basarisizAdimlar.isEmpty() ? 0 : sonuc.basarisizAdimlar.last();
        for (int satir = son + 1; satir <= kTemelAdimSayisi; ++satir)
            if (istek.temelAdim(satir))
                yapilmayan << TemelAdimlar()[static_cast<std::size_t>(satir - 1)].baslik;
        if (istek.ogrenci.herhangiBirGrup() && !sonuc.ogrenciAdimiBasarisiz)
            yapilmayan << kOgrenciAdimi;
    }

    QString metin = QStringLiteral("AKTARMA İŞLEMİ TAMAMLANAMADI...\n\n");
    if (!basarisiz.isEmpty())
        metin +=
            QStringLiteral("HATA VERDİĞİ İÇİN AKTARILAMAYAN BÖLÜMLER (BİLGİLERİ DEĞİŞMEDİ):\n") +
            maddeler(basarisiz);
    if (!yapilmayan.isEmpty())
        metin += (basarisiz.isEmpty() ? QString() : QStringLiteral("\n")) +
                 QStringLiteral("İŞLEM DURDURULDUĞU İÇİN AKTARILMAYAN BÖLÜMLER:\n") +
                 maddeler(yapilmayan);
    // The reminder to check dates and headings appears only if at least one step was committed.
    if (!sonuc.yapilanAdimlar.isEmpty() || sonuc.ogrenciAdimiYapildi)
        metin += QLatin1Char('\n') + kontrol;
    metin += kimliksizlerMetni(sonuc.ogrenciler.kimlikNumarasiOlmayanlar);
    ui::Message m;
    m.text = metin;
    m.title = kUyari;
    m.icon = ui::Icon::Warning;
    sor(m);
}

}  // namespace

bool GecmisYilAktarimIstegi::herhangiBirAdim() const
{
    for (bool t : temelAdimlar)
        if (t)
            return true;
    return ogrenci.herhangiBirGrup();
}

// The text ends in a question, so it belongs in a box with Yes and No, as adimCalistir shows it.
QString AdimHatasiMetni(const QString& rutin, long hataKodu, const QString& aciklama)
{
    return QStringLiteral(" DİKKAT HATA OLUSTU... \n\n Hata Veren Yer   : ") + rutin +
           QStringLiteral("\n Hata Kodu        : ") + QString::number(hataKodu) +
           QStringLiteral("\n Hata Aciklamasi  : ") + aciklama +
           QStringLiteral("\n\nDEVAM ETMEK İSTİYORMUSUNUZ???\n\n\n");
}

// Each return before the steps gives back a result with no step recorded and nothing carried. The
// callbacks in g are optional, and each is tested before it is called.
GecmisYilAktarimSonucu GecmisYilVerileriniAktar(const GecmisYilAktarimIstegi& istek, const AktarimGozlemcisi& g)
{
    GecmisYilAktarimSonucu sonuc;
    if (!YazmaHakkiKontrol())
        return sonuc;
    // Carrying a year into itself would read and write the same data, so it is refused before
    // anything is opened.
    if (KaynakBuYilMi(istek.kaynakOkulNo, istek.kaynakDersYili)) {
        ui::messageBox(QStringLiteral("BİLGİ ALINACAK KURUM VE ÖĞRETİM YILI, BİLGİ AKTARILACAK KURUM VE ÖĞRETİM "
                                      "YILININ KENDİSİDİR...\n\nLÜTFEN BAŞKA BİR KURUM YA DA ÖĞRETİM YILI SEÇİNİZ..."),
                       ui::Buttons::Ok, ui::Icon::Warning, kUyari);
        return sonuc;
    }
    const QString yol = KaynakVeritabaniYolu(istek.kaynakOkulNo, istek.kaynakDersYili);
    // isFile also turns away a folder at that path.
    if (yol.isEmpty() || !QFileInfo(yol).isFile()) {
        ui::messageBox(QStringLiteral("DATA BULUNAMADI..."));
        return sonuc;
    }
    // Held in an optional so that it can be opened inside the try block and released at a chosen
    // moment near the end.
    std::optional<db::Database> kaynak;
    try {
        // Called for its error alone: if the current year's database cannot be had, the clerk
        // learns it before being asked to confirm.
        ogrenciDb();
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Warning, kUyari);
        return sonuc;
    }
    try {
        kaynak.emplace(KaynakAc(yol));
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("VERİ DOSYASI AÇILAMADI...\n\n%1\n\n%2").arg(yol, e.message()), ui::Buttons::Ok,
                       ui::Icon::Warning, kUyari);
        return sonuc;
    }
    if (!onaylandi())
        return sonuc;
    std::optional<KaynakEki> ek;
    try {
        // Ties the source file to the current year's database as well. The steps get both the
        // separate kaynak connection and the name from KaynakEki::ad(). It waits for the
        // confirmation, so a refusal leaves nothing to undo.
        ek.emplace(ogrenciDb(), yol);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("VERİ DOSYASI AÇILAMADI...\n\n%1\n\n%2").arg(yol, e.message()), ui::Buttons::Ok,
                       ui::Icon::Warning, kUyari);
        return sonuc;
    }

    // Made before the first step's transaction, so a step that is rolled back keeps them.
    std::optional<PartiTablolari> partiler;
    try {
        partiler.emplace(ogrenciDb());
    } catch (const db::Error& e) {
        ui::messageBox(e.message(), ui::Buttons::Ok, ui::Icon::Warning, kUyari);
        return sonuc;
    }

    // Begun after the confirmation; sor lifts it for as long as a step's error question is open.
    ui::BusyCursor kum;
    if (g.basliyor)
        g.basliyor();
    const auto durum = [&g](const QString& metin) {
        if (g.durum)
            g.durum(metin);
    };
    durum(QString());
    // Assumed from here on. A cancel or a stop replaces it, and the student step runs only while
    // it still stands.
    sonuc.durum = GecmisYilAktarimSonucu::Durum::Bitti;
    // Every report of a step's progress hears the user's "İptal": the step then rolls back.
    const IlerlemeBildirimi ilerleme = [&g](double oran) {
        if (g.ilerleme)
            g.ilerleme(oran);
        // A cancel takes effect at the next progress report, not at once. The exception has to
        // pass through the step's own code to reach adimCalistir, so a step must not swallow it.
        if (ui::dialogs().runStopped())
            throw IslemDurduruldu();
    };
    const TemelAktarimOrtami ortam{
        *kaynak, KaynakEki::ad(), *partiler, istek.kaynakDersYili, istek.ogrenci.isaretliSiniflar,
        ilerleme};
    for (int satir = 1; satir <= kTemelAdimSayisi; ++satir) {
        if (!istek.temelAdim(satir))
            continue;
        const TemelAdim& adim = TemelAdimlar()[static_cast<std::size_t>(satir - 1)];
        if (g.temelAdimBasliyor)
            g.temelAdimBasliyor(satir);
        durum(adim.baslik + QStringLiteral(" AKTARILIYOR"));
        // Row 1 is the settings step, the only one after which adimCalistir reloads the settings
        // when it is undone.
        const AdimSonucu s = adimCalistir([&] { TemelAdimiCalistir(satir, ortam); }, adim.rutin, satir == 1);
        if (s == AdimSonucu::Iptal) {
            if (g.temelAdimBitti)
                g.temelAdimBitti(satir, false);
            // The cancelled step goes into neither the done nor the failed list; its row number is
            // kept for the closing message.
            sonuc.durum = GecmisYilAktarimSonucu::Durum::IptalEdildi;
            sonuc.iptalEdilenAdim = satir;
            break;
        }
        (s == AdimSonucu::Tamam ? sonuc.yapilanAdimlar : sonuc.basarisizAdimlar) << satir;
        if (g.temelAdimBitti)
            g.temelAdimBitti(satir, s == AdimSonucu::Tamam);
        // With HataDevam the loop simply moves on to the next ticked row.
        if (s == AdimSonucu::HataDur) {
            sonuc.durum = GecmisYilAktarimSonucu::Durum::Durduruldu;
            break;
        }
    }

    // Failed base steps do not hold this back if the clerk chose to go on each time.
    if (sonuc.durum == GecmisYilAktarimSonucu::Durum::Bitti && istek.ogrenci.herhangiBirGrup()) {
        if (g.ogrenciAdimiBasliyor)
            g.ogrenciAdimiBasliyor();
        durum(QStringLiteral("ÖĞRENCİLERİN SEÇİLEN BİLGİLERİ AKTARILIYOR"));
        OgrenciAktarimSonucu ogrenciler;
        const AdimSonucu s = adimCalistir(
            [&] {
                ogrenciler = OGRENCI_BILGILERI_AKTAR(*kaynak, KaynakEki::ad(), *partiler,
                                                     istek.ogrenci, ilerleme);
            },
            QStringLiteral("OGRENCI_BILGILERI_AKTAR"), false);
        if (s == AdimSonucu::Iptal) {
            sonuc.durum = GecmisYilAktarimSonucu::Durum::IptalEdildi;
            // There is no row number for the student step, so 0 tells kapanisMesaji that the
            // cancel fell here.
            sonuc.iptalEdilenAdim = 0;
        } else if (s == AdimSonucu::Tamam) {
            sonuc.ogrenciAdimiYapildi = true;
            // Copied only after the commit, so a step that was rolled back adds no students to the
            // closing message.
            sonuc.ogrenciler = ogrenciler;
        } else {
            sonuc.ogrenciAdimiBasarisiz = true;
        }
        if (g.ogrenciAdimiBitti)
            g.ogrenciAdimiBitti(s == AdimSonucu::Tamam);
        if (s == AdimSonucu::HataDur)
            sonuc.durum = GecmisYilAktarimSonucu::Durum::Durduruldu;
    }

    // Calls the callback directly and not through ilerleme, which would throw again after a
    // cancel, here outside any adimCalistir that could catch it.
    if (g.ilerleme)
        g.ilerleme(0);
    durum(QString());
    // Released in the reverse order of their making, and before the closing message, so the source
    // file is not held while that box is open.
    partiler.reset();
    ek.reset();
    kaynak.reset();
    // A confirmed run with nothing ticked ends without a message.
    if (istek.herhangiBirAdim())
        kapanisMesaji(istek, sonuc);
    return sonuc;
}

}  // namespace nuvri::gecmisyil
