// The workplace record window: its two panels (rename, list) and the windows it opens.
#include "settings/workplaces/Frm_Isletme_Kayit.h"

#include "core/lib/TextHelpers.h"
#include "core/report/RaporOnizleme.h"
#include "core/settings/Aramalar.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "settings/banks/Frm_BankaSec.h"
#include "settings/banks/Frm_BankaTanimlari.h"
#include "settings/workplaces/AyarDenetimleri.h"
#include "settings/workplaces/IsletmeKayitDugmeleri.h"
#include "settings/workplaces/IsletmeListesiRaporu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <memory>

namespace nuvri {

namespace {

// Twips of the panels' places to pixels at 96 dots per inch.
constexpr int piksel(int twips) { return twips / 15; }

}  // namespace

void Frm_Isletme_Kayit::AdDegistirPaneli()
{
    // The same button opens and closes the panel.
    if (m_adPaneli->isVisible()) {
        m_adPaneli->hide();
        return;
    }
    // The place is given in twips, 15 to a pixel: 6120 and 960 become 408 and 64.
    m_adPaneli->move(piksel(6120), piksel(960));
    m_adPaneli->raise();
    m_adPaneli->show();
    // Both boxes are filled at every opening, so the new name starts from the one on screen and
    // text from an earlier attempt does not linger.
    m_eskiAdi->setText(m_ad->text());
    m_yeniAdi->setText(m_ad->text());
}

void Frm_Isletme_Kayit::AdDegistirTamam()
{
    // A workplace being typed anew has no stored name yet: the rename refuses the empty one.
    const QString eskiAd = kayitliIsletmeVar() ? m_mevcutIsletme : QString();
    QString yeniAd;
    // yeniAd is filled by the call and is used below only when the rename succeeded.
    switch (IsletmeAdiDegistirTamam(eskiAd, m_yeniAdi->text(), &yeniAd)) {
    case AdDegistirmeSonucu::Degisti:
        break;
    case AdDegistirmeSonucu::AdBos:
        m_yeniAdi->clear();
        // The panel stays open for another try, with the cursor in the emptied box.
        m_yeniAdi->setFocus();
        return;
    case AdDegistirmeSonucu::EskiAdYok:
        // The old-name box cannot be edited: the clerk picks a workplace from the list first.
        m_adPaneli->hide();
        return;
    default:
        // Other results leave the panel and the typed name untouched.
        return;
    }
    m_adPaneli->hide();
    // The name box, the grid row and m_mevcutIsletme have to change together: the grid text is the
    // key for the next load, and m_mevcutIsletme for the teachers and students. The change flag is
    // not touched, so other unsaved edits still count as pending.
    m_ad->setText(yeniAd);
    m_isletmeler->setText(m_mevcutSatir, 1, yeniAd);
    m_mevcutIsletme = yeniAd;
}

void Frm_Isletme_Kayit::ListePaneli()
{
    // Asked before closing the panel as well as before opening it, since the same button does
    // both.
    if (!DegisiklikSor())
        return;
    if (m_listePaneli->isVisible()) {
        m_listePaneli->hide();
        return;
    }
    // 8160 and 4005 twips become 544 and 267 pixels.
    m_listePaneli->move(piksel(8160), piksel(4005));
    m_listePaneli->raise();
    m_listePaneli->show();
}

void Frm_Isletme_Kayit::IsletmeListesiHazirla()
{
    ui::BusyCursor kum;
    // Emptied first, so a failed read does not leave the rows of an earlier list.
    m_yazdirmaListesi->setMaxRows(0);
    QList<IsletmeYazdirmaSatiri> satirlar;
    try {
        // The nuvri:: prefix selects the free function of the same name; without it the call would
        // mean this method.
        satirlar = nuvri::IsletmeListesiHazirla(m_semteGore->isChecked(), m_ogrencisizler->isChecked());
    } catch (const std::exception& hata) {
        KayitHatasiGoster(QStringLiteral("İşletme listesinin hazırlanması"), hata);
        return;
    }
    m_yazdirmaListesi->setMaxRows(static_cast<int>(satirlar.size()));
    int satir = 0;
    for (const IsletmeYazdirmaSatiri& s : satirlar) {
        ++satir;
        // Column 1 is the row's mark, and ListeYazdir takes "1" as chosen; each row starts out
        // marked.
        m_yazdirmaListesi->setText(satir, 1, QStringLiteral("1"));
        m_yazdirmaListesi->setText(satir, 2, s.ad);
        m_yazdirmaListesi->setText(satir, 3, s.semt);
    }
}

void Frm_Isletme_Kayit::ListeYazdir()
{
    // Built anew for each print, so the current sort choice and student filter apply.
    IsletmeListesiHazirla();
    QList<IsletmeYazdirmaSatiri> satirlar;
    // The report gets its rows from the grid, not from the database: the mark becomes the first
    // field, followed by name and district.
    for (int satir = 1; satir <= m_yazdirmaListesi->maxRows(); ++satir)
        satirlar.append({NullTrim(m_yazdirmaListesi->text(satir, 1)) == QStringLiteral("1"),
                         m_yazdirmaListesi->text(satir, 2), m_yazdirmaListesi->text(satir, 3)});
    try {
        // Declared before the report, which keeps its address: locals are destroyed in reverse
        // order, so the handler outlives the report.
        Act_IsletmeListesi_Genel isleyici(satirlar);
        report::Report rapor(IsletmeListesiDuzeni(), &isleyici);
        RaporuOnizle(rapor, &isleyici, QStringLiteral("ISLETME_LISTESI"), this);
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + hata.text(), ui::Buttons::Ok, ui::Icon::Critical,
                       QStringLiteral("Uyarı"));
    } catch (const std::exception& hata) {
        KayitHatasiGoster(QStringLiteral("İşletme listesinin yazdırılması"), hata);
    }
}

void Frm_Isletme_Kayit::yenidenGoster()
{
    // With nothing unsaved, a full reload is harmless and picks up whatever the child window
    // changed.
    if (m_bayrak.isEmpty()) {
        IsletmeGoster();
        return;
    }
    try {
        // The number comes from the box, not the stored record, because the clerk may have picked
        // another bank without saving yet.
        Banka_Bul(static_cast<qint32>(m_kutular.value(QStringLiteral("K_BankaID"))->text().toLongLong()));
        // The refreshed text is not an edit, so the box stays silent while it is set.
        const QSignalBlocker sessiz(m_banka);
        m_banka->setText(isletmeKarti().gBankaAdiSubesi);
    } catch (const std::exception&) {
        // The bank text stays as it was.
    }
    koordinatorleriDoldur();
}

void Frm_Isletme_Kayit::OgrenciKayit()
{
    // The pointer owns the window although it also has a parent, so it is destroyed here and not
    // kept until this window closes.
    std::unique_ptr<QWidget> pencere(PencereOlustur(ogrenciKayitPenceresi(), this));
    // The cast gives null for a missing window as well as for one that is not a dialog; either way
    // nothing happens.
    auto* dialog = qobject_cast<QDialog*>(pencere.get());
    if (!dialog)
        return;
    dialog->exec();
    pencere.reset();
    // The databases are opened again before yenidenGoster, which reads from them.
    VeritabaniAc();
    yenidenGoster();
}

void Frm_Isletme_Kayit::OgrenciAtama()
{
    std::unique_ptr<QWidget> pencere(PencereOlustur(topluAtamaPenceresi(), this));
    auto* dialog = qobject_cast<QDialog*>(pencere.get());
    if (!dialog)
        return;
    // The child window's controls are found by object name and preset in order: kind of
    // information, value, then the show button, so it opens with this workplace already chosen. A
    // control that is not found is skipped.
    if (auto* tur = dialog->findChild<QComboBox*>(QStringLiteral("CMB_BILGI_TURU")))
        tur->setCurrentText(QStringLiteral("İşletme"));
    if (auto* deger = dialog->findChild<QComboBox*>(QStringLiteral("BILGI_COMBO")))
        deger->setCurrentText(NullTrim(m_ad->text()));
    if (auto* goster = dialog->findChild<QAbstractButton*>(QStringLiteral("CMD_GOSTER")))
        goster->click();
    dialog->exec();
    // Destroyed before the databases are opened again, as in OgrenciKayit.
    pencere.reset();
    VeritabaniAc();
}

void Frm_Isletme_Kayit::BankaTanimlari()
{
    {
        // The inner block ends the window's life before VeritabaniAc runs.
        Frm_BankaTanimlari pencere(this);
        pencere.exec();
    }
    VeritabaniAc();
    yenidenGoster();
}

void Frm_Isletme_Kayit::BankaSec()
{
    Frm_BankaSec secici(this);
    // Cancelling leaves both the number and the text of the bank as they were.
    if (secici.exec() != QDialog::Accepted)
        return;
    // The choice arrives through the shared card, not the dialog object. Number and text are
    // copied together so they keep naming the same bank; nothing is stored until IsletmeKaydet.
    const IsletmeKarti& k = isletmeKarti();
    m_kutular.value(QStringLiteral("K_BankaID"))->setText(QString::number(k.gBankaId));
    m_banka->setText(k.gBankaAdiSubesi);
}

}  // namespace nuvri
