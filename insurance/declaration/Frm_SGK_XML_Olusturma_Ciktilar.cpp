// The declaration desk's printed documents: what its print buttons hand to the layouts.
#include "insurance/declaration/BeyannameCiktiDugmeleri.h"

#include "core/lib/SystemHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/report/BosListe.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/KurumAyarlari.h"
#include "insurance/declaration/BeyannameAyarlari.h"
#include "insurance/declaration/BeyannameDosyaDugmeleri.h"
#include "insurance/declaration/EksikGunFormu.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"
#include "insurance/declaration/PrimHizmetBelgesi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/declaration/SigortaPrimleriDetay.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <tuple>
#include <utility>

namespace nuvri {

namespace {

// A check box that cannot be found by its object name counts as unticked, so a name that does not
// match the form reads as false and raises no error.
bool isaretli(const Frm_SGK_XML_Olusturma& p, const char* ad)
{
    const auto* kutu = p.findChild<QCheckBox*>(QString::fromLatin1(ad));
    return kutu && kutu->isChecked();
}

QString kutuMetni(const Frm_SGK_XML_Olusturma& p, const char* ad)
{
    const auto* kutu = p.findChild<QLineEdit*>(QString::fromLatin1(ad));
    return kutu ? kutu->text() : QString();
}

// Text that cannot be read as a number gives 0, so an empty rate box prints a zero rate and does
// not stop the document.
double oran(const QLineEdit* kutu)
{
    return TurkceSayiOku(kutu->text()).value_or(0);
}

// The premium rates of tab `sekme`, also as the program's settings (gSgkMeslekOrani,
// gSgkSaglikOrani) that the documents print.
std::pair<double, double> oranlariAl(Frm_SGK_XML_Olusturma& p, int sekme)
{
    const double kisa = oran(p.TXT_KISAVADELI_ORANI(sekme));
    const double saglik = oran(p.TXT_SAGLIK_ORANI(sekme));
    // The settings hold floats. The returned pair keeps the doubles as they were read, so the
    // handlers' rates do not pass through the narrower type.
    kurumAyarlari().gSgkMeslekOrani = static_cast<float>(kisa);
    kurumAyarlari().gSgkSaglikOrani = static_cast<float>(saglik);
    return {kisa, saglik};
}

void izgarayaYaz(grid::SpreadGrid& g, const QList<QStringList>& satirlar)
{
    g.setMaxRows(0);
    g.setMaxRows(static_cast<int>(satirlar.size()));
    // The list counts from 0 and the grid from 1: field 0 of the first list row lands in cell (1,
    // 1).
    for (int r = 0; r < satirlar.size(); ++r)
        for (int k = 0; k < satirlar.at(r).size(); ++k)
            g.setText(r + 1, k + 1, satirlar.at(r).at(k));
}

void duzenHatasi(const report::LayoutError& hata)
{
    ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Uyarı"));
}

// Both the report and the preview get the address of `isleyici`, so the caller must keep it alive
// until this returns. Only a layout error is turned into a message; other exceptions pass through.
void onizle(Frm_SGK_XML_Olusturma& p, const QString& duzen, report::ReportHandler& isleyici, const QString& dosyaAdi)
{
    try {
        report::Report rapor(SgkRaporDuzeni(duzen), &isleyici);
        RaporuOnizle(rapor, &isleyici, dosyaAdi, &p);
    } catch (const report::LayoutError& hata) {
        duzenHatasi(hata);
    }
}

// A button that is not found is skipped. The form is the connection's context object, so the
// action cannot run after the form is gone. Binding the same button twice would run its action
// twice per click.
void dugmeyiBagla(Frm_SGK_XML_Olusturma& p, const QString& ad, const std::function<void()>& eylem)
{
    if (auto* d = p.findChild<QPushButton*>(ad)) {
        d->setEnabled(true);
        QObject::connect(d, &QPushButton::clicked, &p, eylem);
    }
}

} // namespace

void BeyannameCiktiDugmeleriniBagla(Frm_SGK_XML_Olusturma& p)
{
    // The upper bound is included: tab 0 gathers all types and the tabs after it hold one type
    // each. `i` is captured by value because the loop variable no longer exists when a click
    // comes.
    for (int i = 0; i <= SgkBelgeToplamlari::kBelgeTuruSayisi; ++i) {
        dugmeyiBagla(p, QStringLiteral("cmdAylikPrim_%1").arg(i), [&p, i] { AylikPrimVeHizmetBelgesiYazdir(p, i); });
        dugmeyiBagla(p, QStringLiteral("CmdSigortaPrimleri_%1").arg(i), [&p, i] { SigortaPrimleriListesiYazdir(p, i); });
    }
    dugmeyiBagla(p, QStringLiteral("cmdEksikGunFormu"), [&p] { EksikGunFormuYazdir(p); });
}

// Each call replaces the content of SPR_LISTE. After a print from tab 0 it therefore shows the
// ticked rows of the last type handled, not those of all types together.
QList<QStringList> IsaretlileriListeyeAktar(Frm_SGK_XML_Olusturma& p, int sekme)
{
    QList<QStringList> satirlar;
    for (const QStringList& s : BeyannameIzgaraSatirlari(*p.SprOgrenci(sekme)))
        if (beyanname::isaretli(s))
            satirlar << s;
    izgarayaYaz(*p.SPR_LISTE(), satirlar);
    return satirlar;
}

void AylikPrimVeHizmetBelgesiYazdir(Frm_SGK_XML_Olusturma& p, int sekme)
{
    // Saved before the empty check below, so the desk's choices are kept even when there is
    // nothing to print.
    IlkSayfaKisiSayisiYaz(p.TxtIlkKisiSayisi()->text());
    p.BelgeAyarlariniKaydet();
    if (p.SprOgrenci(sekme)->maxRows() == 0)
        return;
    QList<int> turler;
    // Tab 0 is split into its types because each type is printed with its own type code, law
    // number and rates.
    if (sekme == 0) {
        for (int t = 1; t <= SgkBelgeToplamlari::kBelgeTuruSayisi; ++t)
            turler << t;
    } else {
        turler << sekme;
    }

    PrimBelgesiSecimi secim;
    if (const auto* mahiyet = p.findChild<QComboBox*>(QStringLiteral("CMB_BELGE_MAHIYETI")))
        secim.mahiyet = mahiyet->currentText();
    secim.oncekiAy = isaretli(p, "CHK_ONCEKI_AY_CIKSIN");
    secim.isyeriNo = kutuMetni(p, "txt_isyerino");
    secim.ilkSayfaKacKisi = IlkSayfaKacKisi(p.TxtIlkKisiSayisi()->text());

    report::Collector toplayici = AR_BosListe();
    try {
        for (int t : turler) {
            // The test counts rows, ticked or not.
            if (p.SprOgrenci(t)->maxRows() == 0)
                continue;
            // The selection lives in the shared totals object and stays on the last type handled
            // once the loop ends.
            SgkBelgeToplamlari& belgeler = sgkBelgeler();
            belgeler.SeciliBelgeSirasi = static_cast<quint8>(t);
            belgeler.SeciliBelgeTuru = p.SPR_BELGE_TURU()->text(t, 2).trimmed();
            belgeler.SeciliKanunNo = p.SPR_BELGE_TURU()->text(t, 4).trimmed();
            secim.belgeTuru = belgeler.SeciliBelgeTuru;
            secim.kanunNo = belgeler.SeciliKanunNo;
            std::tie(secim.kisaVadeliOrani, secim.saglikOrani) = oranlariAl(p, t);
            actAylikPrimVeHizmet5510 isleyici(IsaretlileriListeyeAktar(p, t), secim);
            report::Report rapor(SgkRaporDuzeni(QStringLiteral("actAylikPrimVeHizmet5510")), &isleyici);
            toplayici.append(rapor);
        }
    } catch (const report::LayoutError& hata) {
        // One layout failure ends the whole print: types already collected are not shown either.
        duzenHatasi(hata);
        return;
    }
    if (!toplayici.isEmpty())
        AR_BosListeGoster(toplayici, &p);
}

void SigortaPrimleriListesiYazdir(Frm_SGK_XML_Olusturma& p, int sekme)
{
    ImlecBekle();
    p.BelgeAyarlariniKaydet();
    SigortaPrimleriSecimi secim;
    // Runs before the row check, so the rates in the settings follow this tab even when it is
    // empty.
    std::tie(secim.kisaVadeliOrani, secim.saglikOrani) = oranlariAl(p, sekme);
    secim.toplamPek = isaretli(p, "ChkToplamPek");
    secim.oncekiAy = isaretli(p, "CHK_ONCEKI_AY_CIKSIN");
    if (p.SprOgrenci(sekme)->maxRows() > 0) {
        Ar_SigortaPrimleri_Detay isleyici(IsaretlileriListeyeAktar(p, sekme), secim);
        // The normal cursor comes back before the preview opens, or the wait cursor would stay on
        // while the user reads it. The call at the end serves the path without rows.
        ImlecNormal();
        onizle(p, QStringLiteral("Ar_SigortaPrimleri_Detay"), isleyici, Ar_SigortaPrimleri_Detay::disaAktarmaAdi());
    }
    ImlecNormal();
}

void EksikGunFormuYazdir(Frm_SGK_XML_Olusturma& p)
{
    p.BelgeAyarlariniKaydet();
    // Works on tab 0, which holds the rows of all types. Ticks are not filtered here;
    // EksikGunSatirlari gets every row and decides which ones go on the form.
    const QList<QStringList> satirlar = EksikGunSatirlari(BeyannameIzgaraSatirlari(*p.SprOgrenci(0)));
    izgarayaYaz(*p.sprEksikGun(), satirlar);
    Act_EksikGun_Formu5510 isleyici(satirlar, isaretli(p, "CHK_ONCEKI_AY_CIKSIN"));
    onizle(p, QStringLiteral("Act_EksikGun_Formu5510"), isleyici, Act_EksikGun_Formu5510::disaAktarmaAdi());
}

} // namespace nuvri
