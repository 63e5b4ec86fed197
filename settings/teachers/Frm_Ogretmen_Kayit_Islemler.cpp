// The coordinator teacher record window: rename panel, delete, photo and list panel.
#include "settings/teachers/Frm_Ogretmen_Kayit.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/KayitPenceresi.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/teachers/OgretmenFoto.h"
#include "settings/teachers/OgretmenKaskad.h"
#include "settings/teachers/OgretmenKayit.h"
#include "settings/teachers/OgretmenListeleri.h"
#include "core/startup/AcikVeritabanlari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace nuvri {

// The first-name pair comes before the surname pair, and that order is a contract: adSoyadPaneli
// fills the old boxes in it, and Ogretmen_Bilgileri_Degistir reads index 0 as the first name and
// index 1 as the surname.
void Frm_Ogretmen_Kayit::renamePaneliKur()
{
    m_adPaneli = DegistirmePaneliKur(
        this, QStringLiteral("KOORDİNATOR ÖĞRETMEN AD SOYAD DEĞİŞTİRME"), QStringLiteral("Command12_0"),
        {{QStringLiteral(" Eski Adı"), QStringLiteral("Eski_Ogretmen_Adi"), QStringLiteral(" Yeni Adı"),
          QStringLiteral("Yeni_Ogretmen_Adi"), 20, 20},
         {QStringLiteral(" Eski Soyadı"), QStringLiteral("Eski_Ogretmen_Soyadi"), QStringLiteral(" Yeni Soyadı"),
          QStringLiteral("Yeni_Ogretmen_Soyadi"), 20, 20}});
    // Integer division drops the remainder: 5916 / 15 gives 394 and 3348 / 15 gives 223 pixels.
    m_adPaneli.kutu->setFixedSize(5916 / 15, 3348 / 15);
    connect(m_adPaneli.tamam, &QPushButton::clicked, this, [this] { Ogretmen_Bilgileri_Degistir(); });
}

// Builds the list panel hidden. The check boxes choose the kind of list, the radio buttons choose
// the order of the general one, and listeDevam reads both when the clerk continues.
void Frm_Ogretmen_Kayit::listePaneliKur()
{
    m_listePaneli = new QGroupBox(QStringLiteral("Sıralama"), this);
    m_listePaneli->setObjectName(QStringLiteral("Frame2"));
    m_listePaneli->setAutoFillBackground(true);
    m_topluListe = new QCheckBox(QStringLiteral("Toplu Liste"), m_listePaneli);
    m_topluListe->setObjectName(QStringLiteral("Chk1"));
    m_bolumListesi = new QCheckBox(QStringLiteral("Bölüm Bazında Liste"), m_listePaneli);
    m_bolumListesi->setObjectName(QStringLiteral("Chk2"));
    // These captions stand in the same order as the `siralar` array in listeDevam, which turns a
    // button's index into a sort order. Change both together.
    const QString secenekler[] = {QStringLiteral("Ad'a göre"), QStringLiteral("Soyad'a göre"),
                                  QStringLiteral("Semt Kodu'na göre"), QStringLiteral("Bölüm'e göre")};
    auto* d = new QGridLayout(m_listePaneli);
    d->addWidget(m_topluListe, 0, 0);
    d->addWidget(m_bolumListesi, 0, 1);
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(secenekler[i], m_listePaneli);
        r->setObjectName(QStringLiteral("op%1").arg(i + 1));
        // Two buttons to a row below the check boxes: index 0 lands in row 1, column 0, and index
        // 3 in row 2, column 1.
        d->addWidget(r, 1 + i / 2, i % 2);
        m_sira[static_cast<size_t>(i)] = r;
    }
    auto* devam = DugmeOlustur(m_listePaneli, QStringLiteral("&Devam Et"), QStringLiteral("devam"));
    auto* kapat = DugmeOlustur(m_listePaneli, QStringLiteral("&Kapat"), QStringLiteral("Command3"));
    d->addWidget(devam, 3, 0);
    d->addWidget(kapat, 3, 1);
    m_listePaneli->setFixedSize(4455 / 15, 2400 / 15);
    // The general list at first, ordered by field of study.
    m_topluListe->setChecked(true);
    // Both defaults are set before the signals are connected, so listeSecimi does not run for
    // them; the radio buttons need no change, since they start out shown for the general list.
    m_sira[3]->setChecked(true);
    m_listePaneli->hide();
    // Only switching on is handled. listeSecimi switches the other box off, which emits
    // toggled(false) there, and ignoring that signal keeps the two handlers from answering each
    // other.
    connect(m_topluListe, &QCheckBox::toggled, this, [this](bool secili) {
        if (secili)
            listeSecimi(m_topluListe);
    });
    connect(m_bolumListesi, &QCheckBox::toggled, this, [this](bool secili) {
        if (secili)
            listeSecimi(m_bolumListesi);
    });
    connect(devam, &QPushButton::clicked, this, [this] { listeDevam(); });
    connect(kapat, &QPushButton::clicked, m_listePaneli, &QWidget::hide);
}

// Makes the two check boxes exclude each other and shows the order buttons only for the general
// list, the only one whose order the clerk can choose.
void Frm_Ogretmen_Kayit::listeSecimi(QCheckBox* secilen)
{
    const bool toplu = secilen == m_topluListe;
    (toplu ? m_bolumListesi : m_topluListe)->setChecked(false);
    for (QRadioButton* r : m_sira)
        r->setVisible(toplu);
}

void Frm_Ogretmen_Kayit::liste_al()
{
    PaneliAcKapa(m_listePaneli, 3420, 4005);
}

// Turns the panel's state into a sort order, reads the rows, and opens the list only when the
// reading succeeded.
void Frm_Ogretmen_Kayit::listeDevam()
{
    const bool toplu = m_topluListe->isChecked();
    // Both boxes can be off, because unticking one does not tick the other. No list is chosen
    // then, so nothing happens.
    if (!toplu && !m_bolumListesi->isChecked())
        return;
    // The list by department always uses this order; whatever radio button is still checked while
    // hidden is not looked at.
    OgretmenListeSirasi sira = OgretmenListeSirasi::Bolum;
    if (toplu) {
        const OgretmenListeSirasi siralar[] = {OgretmenListeSirasi::Ad, OgretmenListeSirasi::Soyad,
                                               OgretmenListeSirasi::Semt, OgretmenListeSirasi::Bolum};
        // The button's index picks the order: with the second button checked, i is 1 and `sira`
        // becomes Soyad.
        for (int i = 0; i < 4; ++i)
            if (m_sira[static_cast<size_t>(i)]->isChecked())
                sira = siralar[i];
    }
    std::vector<OgretmenListeSatiri> satirlar;
    try {
        // `kum` lives only inside the try block, so it is destroyed before either the error
        // message or the list window opens.
        ui::BusyCursor kum;
        satirlar = ListeVerisiHazirla(ogrenciDb(), sira);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Öğretmen listesi hazırlanamadı.\n") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    OgretmenListesiGoster(satirlar, !toplu, this);
}

void Frm_Ogretmen_Kayit::adSoyadPaneli()
{
    // The old names come from the record's own boxes, first name first, as the rename panel was
    // built.
    m_adPaneli.acKapa({m_ad->text(), m_soyad->text()}, 2520, 3510);
}

void Frm_Ogretmen_Kayit::eskiOgretmenReddi(EskiAdDurumu durum, const QString& eskiAd,
                                           const QString& eskiSoyad)
{
    // The old boxes cannot be edited: the clerk picks a teacher from the list first.
    m_adPaneli.kutu->hide();
    ui::messageBox(EskiAdRedMetni(durum, OgretmenMetni(eskiAd, eskiSoyad)), ui::Buttons::Ok,
                   ui::Icon::Warning, QStringLiteral("Uyarı"));
}

void Frm_Ogretmen_Kayit::Ogretmen_Bilgileri_Degistir()
{
    if (!YazmaHakkiKontrol())
        return;
    QLineEdit* yeniAdKutusu = m_adPaneli.yeni.at(0);
    QLineEdit* yeniSoyadKutusu = m_adPaneli.yeni.at(1);
    // The cleaned text is only tested here, so a name that cleaning empties is refused as well.
    // The raw text is passed on later, and the database function cleans it itself.
    if (TemizleMetin(yeniAdKutusu->text().trimmed()).isEmpty()) {
        BosSahaUyarisi(yeniAdKutusu, QStringLiteral("Ad Sahası Boş Geçilemez!"));
        return;
    }
    if (TemizleMetin(yeniSoyadKutusu->text().trimmed()).isEmpty()) {
        BosSahaUyarisi(yeniSoyadKutusu, QStringLiteral("Soyad Sahası Boş Geçilemez!"));
        return;
    }
    const QString eskiAd = m_adPaneli.eski.at(0)->text();
    const QString eskiSoyad = m_adPaneli.eski.at(1)->text();
    // The old names are refused before the question: nothing could be confirmed.
    const std::optional<EskiAdDurumu> eski =
        BekleyerekDegistir(QStringLiteral("Öğretmenin adı, soyadı değiştirilemedi."),
                           [&] { return EskiOgretmeniDenetle(ogrenciDb(), eskiAd, eskiSoyad); });
    // No value means the check gave no verdict, so there is nothing to refuse or confirm.
    if (!eski)
        return;
    if (*eski != EskiAdDurumu::Kayitli) {
        eskiOgretmenReddi(*eski, eskiAd, eskiSoyad);
        return;
    }
    const QString soru = QStringLiteral(
        "Öğretmen Adı Soyadı Değiştirilecektir.\n\nYeni Bilgi, Eskisinin Geçtiği Tüm Yerlere Atanacaktır.\n\n\n"
        "Değiştirmek İstediğinize Emin misiniz?");
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("ÖĞRETMEN AD SOYAD DEĞİŞTİRME"), 2) !=
        ui::Answer::Yes)
        return;
    // Not const, because the rename takes the new names by reference and leaves the trimmed and
    // cleaned forms in them.
    QString yeniAd = yeniAdKutusu->text();
    QString yeniSoyad = yeniSoyadKutusu->text();
    const std::optional<OgretmenDegistirmeSonucu> degisim =
        BekleyerekDegistir(QStringLiteral("Öğretmenin adı, soyadı değiştirilemedi."), [&] {
            // The namespace must be written out: inside the class the plain name finds the member
            // function, which takes no arguments and hides the free one.
            return nuvri::Ogretmen_Bilgileri_Degistir(ogrenciDb(), eskiAd, eskiSoyad, yeniAd,
                                                      yeniSoyad);
        });
    if (!degisim)
        return;
    const OgretmenDegistirmeSonucu sonuc = *degisim;
    // The old names passed the check before the question, but the teacher may have been renamed or
    // deleted while it stood open. The rename checks again inside its transaction, and its answer
    // is reported in the same way.
    if (sonuc == OgretmenDegistirmeSonucu::EskiAdBos ||
        sonuc == OgretmenDegistirmeSonucu::EskiOgretmenYok) {
        eskiOgretmenReddi(sonuc == OgretmenDegistirmeSonucu::EskiAdBos ? EskiAdDurumu::Bos
                                                                       : EskiAdDurumu::Kayitsiz,
                          eskiAd, eskiSoyad);
        return;
    }
    // The panel stays open with what was typed, so the clerk can correct the new names and try
    // again.
    if (sonuc == OgretmenDegistirmeSonucu::BaskaOgretmenVar) {
        ui::messageBox(QStringLiteral("%1 adıyla kayıtlı başka bir öğretmen var.\nAd, soyad değiştirilmedi.")
                           .arg(OgretmenMetni(yeniAd, yeniSoyad)),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    if (sonuc == OgretmenDegistirmeSonucu::AdBos || sonuc == OgretmenDegistirmeSonucu::SoyadBos)
        return;
    // There is no return here on purpose: the names are already committed and only the photo
    // stayed behind, so the screen must still take the new names.
    if (sonuc == OgretmenDegistirmeSonucu::FotoTasinamadi)
        ui::messageBox(QStringLiteral("Öğretmenin adı, soyadı değiştirildi; fotoğrafı yeni adına taşınamadı."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    m_adPaneli.kutu->hide();
    // From here on the boxes, the kept teacher text and the list row all receive the cleaned
    // names, so they agree with what was stored.
    m_ad->setText(yeniAd);
    m_soyad->setText(yeniSoyad);
    m_ogretmenMetni = OgretmenMetni(yeniAd, yeniSoyad);
    AktifSatiraYaz(*m_ogretmenler, {yeniAd, yeniSoyad});
}

// Deletes the teacher named in the boxes after a question. The photo box, the list and the change
// mark are touched only once the database delete has succeeded.
void Frm_Ogretmen_Kayit::OgretmenSil()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString ad = m_ad->text().trimmed();
    const QString soyad = m_soyad->text().trimmed();
    if (ad.isEmpty() || soyad.isEmpty())
        return;
    if (ui::messageBox(OgretmenMetni(ad, soyad) + QStringLiteral("\n\nSilmek İstediğinize Emin misiniz?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("KOORDİNATÖR ÖĞRETMEN İPTALİ"),
                       2) != ui::Answer::Yes)
        return;
    try {
        // Qualified for the same reason as in the rename. On an error the early return leaves the
        // record and its list row as they were.
        nuvri::OgretmenSil(ogrenciDb(), ad, soyad);
    } catch (const db::Error& e) {
        DegisiklikHatasiGoster(QStringLiteral("Öğretmen silinemedi."), e);
        return;
    }
    fotoyuGoster(QImage());
    AktifSatiriSil(*m_ogretmenler);
    // The change mark belonged to the deleted record, so it is cleared before OgretmenGoster
    // refreshes the screen.
    m_degisiklik.clear();
    OgretmenGoster();
}

// `m_foto` keeps the picture at full size while the box gets a copy scaled to fit with its
// proportions kept. A null image empties both, and fotoMenusu relies on that to know whether there
// is a photo.
void Frm_Ogretmen_Kayit::fotoyuGoster(const QImage& resim)
{
    m_foto = resim;
    if (resim.isNull())
        m_fotoKutusu->clear();
    else
        m_fotoKutusu->setPixmap(QPixmap::fromImage(resim).scaled(m_fotoKutusu->size(), Qt::KeepAspectRatio,
                                                                  Qt::SmoothTransformation));
}

void Frm_Ogretmen_Kayit::FotoGoster()
{
    // Empties the box first, so the former teacher's photo is gone before the file is read; if
    // FotoOku finds nothing, the box simply stays empty.
    fotoyuGoster(QImage());
    fotoyuGoster(FotoOku(m_ad->text(), m_soyad->text()));
}

void Frm_Ogretmen_Kayit::FotoBul()
{
    if (!YazmaHakkiKontrol())
        return;
    const QString ad = m_ad->text().trimmed();
    const QString soyad = m_soyad->text().trimmed();
    if (ad.isEmpty() || soyad.isEmpty()) {
        ui::messageBox(QStringLiteral("Öğretmen Ad ve Soyad Boş Geçilemez!"), ui::Buttons::Ok, ui::Icon::None,
                       UygulamaBasligi());
        return;
    }
    const QString dosya =
        ui::dialogs().openFile(QStringLiteral("Resim Bul"), QString(), QStringLiteral("Resim Dosyaları (*.bmp *.jpg)"));
    if (dosya.isEmpty())
        return;
    const QImage resim = ResimYukle(dosya);
    // A file that gives no picture ends here, and the teacher's present photo stays stored and
    // shown.
    if (resim.isNull())
        return;
    QString hata;
    // The file is written before the box changes, so a failed save never leaves a picture on
    // screen that was not stored.
    if (!FotoKaydet(ad, soyad, resim, &hata)) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    fotoyuGoster(resim);
}

void Frm_Ogretmen_Kayit::FotoSilIslemi()
{
    if (!YazmaHakkiKontrol())
        return;
    if (ui::messageBox(QStringLiteral("Öğretmene ait fotoğraf silinecektir.\nSilmek istediğinizden emin misiniz ?"),
                       ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Dikkat")) != ui::Answer::Yes)
        return;
    FotoSil(m_ad->text(), m_soyad->text());
    fotoyuGoster(QImage());
}

void Frm_Ogretmen_Kayit::fotoMenusu(const QPoint& yer)
{
    // The menu's one entry deletes the photo, so without a photo there is no menu.
    if (m_foto.isNull())
        return;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnu"));
    QAction* sil = menu.addAction(QStringLiteral("Foto SİL"));
    sil->setObjectName(QStringLiteral("mnuFOTOSil"));
    // `yer` is relative to the photo box, while exec needs screen coordinates. exec returns null
    // when the menu is dismissed, which never equals `sil`.
    if (menu.exec(m_fotoKutusu->mapToGlobal(yer)) == sil)
        FotoSilIslemi();
}

}  // namespace nuvri
