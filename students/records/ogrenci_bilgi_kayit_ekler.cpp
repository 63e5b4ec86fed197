// The student record window's extras: deleting the student, changing his number and names, the
// insurance summary, the bulk age, the address copy, the attendance window, the list panel and
// the sick-visit paper. The data work is in students/extras.
#include "students/records/ogrenci_bilgi_kayit.h"

#include "core/lib/KayitPenceresi.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/report/RaporOnizleme.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/extras/Act_ViziteKagidiYeni.h"
#include "students/extras/OgrenciListePaneli.h"
#include "students/extras/OgrenciRaporlari.h"
#include "students/extras/OgrenciYasi.h"
#include "students/extras/PrimOzeti.h"
#include "students/extras/VeliAdresi.h"
#include "students/records/OgrenciAlanlari.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace nuvri {

namespace {

// Turns what stands in the student window's boxes into calls to free functions and shows the
// outcome in message boxes and refreshed fields. eklerKur has to run first, because the age and
// number actions use its two panels without a null check. Deleting, changing the number and the
// bulk age ask for the write right before anything else. The insurance grid is shared state:
// PrimTablosuHazirla lays out its months, ogrenci_prim_goster fills in their amounts and
// ViziteKagidiBas reads the rows back. After a number change or a visit to the attendance window
// the student is reloaded through numaradanYukle.
const QString kDevamsizlikPenceresi = QStringLiteral("frmOgrenciDevamsizlikIsleme");

} // namespace

// --- building -----------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::eklerKur()
{
    m_yasPaneli = yasPaneliKur();
    m_numaraPaneli = numaraPaneliKur();
}

// Builds the age panel as a child of the window, so Qt deletes it together with the window. It
// starts hidden; ogrenci_yas_hesapla shows it and Basla_Click hides it again once the calculation
// has returned.
QGroupBox* ogrenci_bilgi_kayit::yasPaneliKur()
{
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("Frame5"));
    // The panel floats over the window's other widgets; without its own background they would show
    // through between its labels.
    panel->setAutoFillBackground(true);
    auto* baslik = new QLabel(QStringLiteral("ÖĞRENCİ YAŞLARI HESAPLANIYOR.."), panel);
    QFont yazi = baslik->font();
    yazi.setBold(true);
    baslik->setFont(yazi);
    m_gununTarihi = new QLineEdit(panel);
    m_gununTarihi->setObjectName(QStringLiteral("gunun_tarihi"));
    // Ten characters are just enough for the dd.MM.yyyy text that Basla_Click puts here, such as
    // 05.09.2024. A shorter limit would cut the year, since setText obeys the maximum length too.
    m_gununTarihi->setMaxLength(10);
    auto* tarihEtiketi = new QLabel(QStringLiteral(" Günün Tarihi"), panel);
    tarihEtiketi->setBuddy(m_gununTarihi);
    auto* g = new QGridLayout(panel);
    g->addWidget(baslik, 0, 0, 1, 2);
    g->addWidget(tarihEtiketi, 1, 0);
    g->addWidget(m_gununTarihi, 1, 1);
    g->addWidget(dugme(QStringLiteral("basla"), QStringLiteral("&İşleme Devam"), panel), 2, 0);
    g->addWidget(dugme(QStringLiteral("tamam"), QStringLiteral("&İptal"), panel), 2, 1);
    panel->hide();
    return panel;
}

QGroupBox* ogrenci_bilgi_kayit::numaraPaneliKur()
{
    const DegistirmePaneli p = DegistirmePaneliKur(
        this, QStringLiteral("NUMARA DEĞİŞTİRME"), QStringLiteral("Command12"),
        {{QStringLiteral(" Eski Numarası"), QStringLiteral("Eski_Ogr_Numarasi"),
          QStringLiteral(" Yeni Numarası"), QStringLiteral("Yeni_Ogr_Numarasi"), 10, 10},
         {QStringLiteral(" Eski Adı"), QStringLiteral("Eski_Ogr_adi"), QStringLiteral(" Yeni Adı"),
          QStringLiteral("Yeni_Ogr_Adi"), 50, 50},
         {QStringLiteral(" Eski Soyadı"), QStringLiteral("Eski_Ogr_Soyadi"),
          QStringLiteral(" Yeni Soyadı"), QStringLiteral("Yeni_Ogr_Soyadi"), 50, 50}});
    // The indexes follow the order of the rows given above: 0 is the number, 1 the name, 2 the
    // surname. Reordering those rows without these six lines would swap the key fields silently,
    // as all of them are line edits.
    m_eskiNo = p.eski.at(0);
    m_eskiAdi = p.eski.at(1);
    m_eskiSoyadi = p.eski.at(2);
    m_yeniNo = p.yeni.at(0);
    m_yeniAdi = p.yeni.at(1);
    m_yeniSoyadi = p.yeni.at(2);
    for (QLineEdit* k : {m_yeniNo, m_yeniAdi})
        k->installEventFilter(this);
    return p.kutu;
}

// Centres a floating panel over the window and brings it to the front. The size is settled first
// because the position is worked out from it. A window 800 wide and a panel 300 wide give x = 250;
// a panel 900 wide would give -50, which qMax turns into 0 so that its left edge stays reachable.
void ogrenci_bilgi_kayit::ortala(QWidget* panel)
{
    panel->adjustSize();
    panel->move(qMax(0, (width() - panel->width()) / 2), qMax(0, (height() - panel->height()) / 2));
    panel->raise();
    panel->show();
}

// --- delete
// ---------------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::OgrenciKaydiniSil()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // The key is taken once, trimmed, and the same object serves the question, the search for
    // locks and the delete, so all three speak of the same student. Kirpilmis is passed to both
    // data calls for the same reason: the locks shown must belong to the rows that are deleted.
    const OgrenciAnahtari ogrenci{
        m_numara->text().trimmed(),
        m_kutular.value(QStringLiteral("wogrenci_adi"))->text().trimmed(),
        m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text().trimmed()};
    const QString soru = ogrenci.numara + QStringLiteral(" - ") + ogrenci.adi + u' ' +
                         ogrenci.soyadi + QStringLiteral("\n\nSilmek İstediğinize Emin misiniz?");
    // The && makes the order count: the locked months are looked up only after the clerk has said
    // Yes. They are passed as a lambda, so KilitliAylarSilinsinMi decides when the database is
    // read.
    if (ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Uyarı"), 2) ==
            ui::Answer::Yes &&
        KilitliAylarSilinsinMi([&] {
            VeritabaniAcikTut();
            return QList<KilitliSilme>{
                {QString(), OgrenciSilmeKilitleri(ogrenci, OgrenciEslesmesi::Kirpilmis)}};
        })) {
        VeritabaniAcikTut();
        OgrenciSilmeSonucu sonuc;
        {
            // The inner braces end the busy cursor before one of the message boxes below can open.
            ui::BusyCursor kum;
            sonuc = OgrenciSil(ogrenci, OgrenciEslesmesi::Kirpilmis);
        }
        if (!sonuc.hata.isEmpty()) {
            ui::messageBox(QStringLiteral("Öğrenci silinemedi:\n") + sonuc.hata +
                               QStringLiteral("\nHiçbir kayıt ve fotoğraf silinmedi."),
                           ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
            // Leaves before ogrenci_temizle1, so after a failed delete the student stays on screen
            // and the clerk can try again.
            return;
        }
        if (!sonuc.silindi)
            ui::messageBox(
                QStringLiteral(
                    "Bu numara ve adla kayıtlı öğrenci bulunamadı. Hiçbir kayıt silinmedi."),
                ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
    }
    ogrenci_temizle1();
}

// --- number and name change ----------------------------------------------------------------------

void ogrenci_bilgi_kayit::NumaraPaneli()
{
    // The same action opens and closes the panel. Closing it this way changes nothing; what was
    // typed is overwritten at the next opening.
    if (m_numaraPaneli->isVisible()) {
        m_numaraPaneli->hide();
        return;
    }
    const QString adi = m_kutular.value(QStringLiteral("wogrenci_adi"))->text();
    const QString soyadi = m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text();
    // The old boxes keep the texts exactly as the form has them, untrimmed, because they become
    // the search key of the change. The new boxes start with the same values, so a clerk who
    // corrects only the surname leaves the number and name as they were.
    m_eskiNo->setText(m_numara->text());
    m_eskiAdi->setText(adi);
    m_eskiSoyadi->setText(soyadi);
    m_yeniNo->setText(m_numara->text());
    m_yeniAdi->setText(adi);
    m_yeniSoyadi->setText(soyadi);
    ortala(m_numaraPaneli);
    m_yeniNo->setFocus();
}

void ogrenci_bilgi_kayit::NumaraDegistir()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // The boxes are tested in this order and the first blank one ends the change with its own
    // message. The test is on the trimmed text, so a box holding only spaces counts as blank.
    const std::pair<QLineEdit*, QString> bosOlmayacaklar[] = {
        {m_yeniNo, QStringLiteral("Numara Sahası Boş Geçilemez!")},
        {m_yeniAdi, QStringLiteral("Ad Sahası Boş Geçilemez!")},
        {m_yeniSoyadi, QStringLiteral("Soyad Sahası Boş Geçilemez!")}};
    for (const auto& [kutu, mesaj] : bosOlmayacaklar) {
        if (kutu->text().trimmed().isEmpty()) {
            BosSahaUyarisi(kutu, mesaj);
            return;
        }
    }
    VeritabaniAcikTut();
    const QString yeniNo = m_yeniNo->text().trimmed();
    // The search for another holder is needed only when the number really changes. Old "12" and
    // new " 12 " are equal once trimmed, so a pure name change goes straight on; old "12" and new
    // "15" are checked.
    if (yeniNo != m_eskiNo->text().trimmed()) {
        bool alinmis = false;
        try {
            alinmis = NumaraBaskaOgrencide(
                yeniNo, {m_eskiNo->text(), m_eskiAdi->text(), m_eskiSoyadi->text()});
        } catch (const db::Error& hata) {
            // A check that could not be made is not taken as "number is free": the change stops
            // here and the panel stays open.
            DegisiklikHatasiGoster(QStringLiteral("Numara denetlenemedi."), hata);
            return;
        }
        if (alinmis) {
            ui::messageBox(QStringLiteral("Bu Kayıtta Öğrenci Var "));
            m_yeniNo->setFocus();
            return;
        }
    }
    Ogrenci_TumBilgileri_Degistir();
}

// Carries out the change from the six panel boxes. It tests neither the write right, nor blank
// boxes, nor a number already in use; NumaraDegistir does that first and should stay the way in.
// The old key goes as it was read, the new one trimmed. On an error or when no student matches the
// old key, the panel stays open with the typing in it.
void ogrenci_bilgi_kayit::Ogrenci_TumBilgileri_Degistir()
{
    const OgrenciAnahtari eski{m_eskiNo->text(), m_eskiAdi->text(), m_eskiSoyadi->text()};
    const OgrenciAnahtari yeni{m_yeniNo->text().trimmed(), m_yeniAdi->text().trimmed(),
                               m_yeniSoyadi->text().trimmed()};
    NumaraDegisimiSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = OgrenciBilgileriniDegistir(eski, yeni);
    }
    if (sonuc.durum == NumaraDegisimiSonucu::Durum::Hata) {
        ui::messageBox(QStringLiteral("Numara, ad, soyad değiştirilemedi:\n") + sonuc.hata +
                           QStringLiteral("\nBilgilerde hiçbir değişiklik yapılmadı."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    if (sonuc.durum == NumaraDegisimiSonucu::Durum::Bulunamadi) {
        ui::messageBox(
            QStringLiteral(
                "Eski numara ve adla kayıtlı öğrenci bulunamadı. Hiçbir değişiklik yapılmadı."),
            ui::Buttons::Ok, ui::Icon::Information, QStringLiteral("Uyarı"));
        return;
    }
    m_numaraPaneli->hide();
    // The form must hold the new number and names before numaradanYukle runs: it gets no
    // arguments, and the old key no longer belongs to a student after the change.
    m_numara->setText(yeni.numara);
    m_kutular.value(QStringLiteral("wogrenci_adi"))->setText(yeni.adi);
    m_kutular.value(QStringLiteral("wogrenci_soyadi"))->setText(yeni.soyadi);
    numaradanYukle();
}

// --- insurance summary ---------------------------------------------------------------------------

void ogrenci_bilgi_kayit::PrimTablosuHazirla()
{
    const QList<PrimAySatiri> aylar = PrimTablosuSatirlari();
    m_primIzgara->setMaxRows(static_cast<int>(aylar.size()));
    for (int i = 0; i < aylar.size(); ++i) {
        const PrimAySatiri& a = aylar.at(i);
        // This order fixes the grid's columns: 1 year, 2 month, 3 month name, 4 days, 5 daily, 6
        // monthly. ogrenci_prim_goster reads 1 and 2 and writes 4 to 6 by number, and
        // ViziteKagidiBas copies all six, so a moved column has to move there as well.
        const QStringList hucreler{
            QString::number(a.yil), QString::number(a.ay), a.ayAdi, a.gun, a.gunluk, a.aylik};
        // Grid cells count from 1 and the lists from 0: the first month's days, i = 0 and k = 3,
        // land in row 1, column 4.
        for (int k = 0; k < hucreler.size(); ++k)
            m_primIzgara->setText(i + 1, k + 1, hucreler.at(k));
    }
}

// Fills in the amounts for the months already standing in the grid. Year and month are read back
// from the rows, so PrimTablosuHazirla must have run before; with no rows the list of months goes
// out empty. If the read fails, the method returns before touching a cell and the earlier amounts
// and total stay.
void ogrenci_bilgi_kayit::ogrenci_prim_goster()
{
    QList<PrimAySatiri> aylar;
    for (int s = 1; s <= m_primIzgara->maxRows(); ++s) {
        PrimAySatiri a;
        a.yil = m_primIzgara->text(s, 1).toInt();
        a.ay = m_primIzgara->text(s, 2).toInt();
        aylar.append(a);
    }
    OgrenciPrimOzeti ozet;
    try {
        // The cursor object lives inside the try block, so it is already gone when the handler
        // opens its message.
        ui::BusyCursor kum;
        ozet = OgrenciPrimleriniOku(m_kutular.value(QStringLiteral("wmernis_no"))->text(), aylar);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Prim bilgileri okunamadı:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return;
    }
    // Amounts are matched to rows by position alone: entry i goes to row i + 1. This relies on the
    // summary keeping the months in the order they were passed in.
    for (int i = 0; i < ozet.aylar.size(); ++i) {
        m_primIzgara->setText(i + 1, 4, ozet.aylar.at(i).gun);
        m_primIzgara->setText(i + 1, 5, ozet.aylar.at(i).gunluk);
        m_primIzgara->setText(i + 1, 6, ozet.aylar.at(i).aylik);
    }
    m_toplamPrim->setText(ToplamUcretMetni(ozet.toplamUcret));
}

// --- bulk age
// -------------------------------------------------------------------------------------

void ogrenci_bilgi_kayit::ogrenci_yas_hesapla()
{
    // Only offers the panel; the calculation starts in Basla_Click. A panel already open is left
    // where it is.
    if (!m_yasPaneli->isVisible())
        ortala(m_yasPaneli);
}

void ogrenci_bilgi_kayit::Basla_Click()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    // The date is taken once, so the day shown in the box and the day the ages are calculated for
    // are the same even when midnight passes in between.
    const QDate bugun = QDate::currentDate();
    m_gununTarihi->setText(bugun.toString(QStringLiteral("dd.MM.yyyy")));
    VeritabaniAcikTut();
    YasAdimiSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = TopluYasHesapla(true, bugun);
    }
    m_yasPaneli->hide();
    if (!sonuc.yazildi) {
        ui::messageBox(QStringLiteral("Öğrenci yaşları hesaplanamadı:\n") + sonuc.hata +
                           QStringLiteral("\nHiçbir öğrencinin bilgisi değişmedi."),
                       ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    // The shown student's age as it now stands.
    if (m_numara->text().trimmed().isEmpty())
        return;
    try {
        // When no row matches the three texts, the optional is empty and both age boxes stay as
        // they are. Otherwise wogrenci_yasi and m_primYas get the same text, so the two places
        // that show the age agree.
        if (const std::optional<OgrenciKayitSatiri> satir = OgrenciSatiriOku(
                m_numara->text(), m_kutular.value(QStringLiteral("wogrenci_adi"))->text(),
                m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text())) {
            const QString yas = satir->value(QStringLiteral("ogr_yasi")).toString().trimmed();
            m_kutular.value(QStringLiteral("wogrenci_yasi"))->setText(yas);
            m_primYas->setText(yas);
        }
    } catch (const db::Error&) {
        // The ages are stored; the box shows the age it had.
    }
}

// --- address, attendance
// --------------------------------------------------------------------------

void ogrenci_bilgi_kayit::AdresGetir()
{
    // The name must be a key of m_kutular: value() returns a null pointer for an unknown one, and
    // it is used at once.
    const auto k = [this](const char* ad) {
        return m_kutular.value(QString::fromLatin1(ad))->text();
    };
    // The twelve texts are matched to the fields by position. They are all strings, so the
    // compiler would not notice two that changed places.
    const OgrenciAdresKutulari a{k("wogrenci_adresi1"), k("wogrenci_adresi2"), k("txtCadde"),
                                 k("txtBulvar"),        k("txtSokak"),         k("txtDisKapi"),
                                 k("txticKapi"),        m_semt->currentText(), k("txtKoy"),
                                 k("txtPostaKodu"),     m_ilce->currentText(), m_il->currentText()};
    const auto [birinci, ikinci] = VeliAdresiOlustur(a);
    m_kutular.value(QStringLiteral("wogrenci_veli_adresi1"))->setText(birinci);
    m_kutular.value(QStringLiteral("wogrenci_veli_adresi2"))->setText(ikinci);
}

// Runs the attendance window modally and then shows the student afresh. Without a usable number,
// name and surname it does nothing.
void ogrenci_bilgi_kayit::DevamsizlikBilgileri()
{
    // A student must be on screen: the window reads his number and names from these boxes. The
    // number must have a value (an empty box, "0" or "A12" has none).
    if (NumaraDegeri(QStringLiteral("0") + m_numara->text()) == 0 ||
        m_kutular.value(QStringLiteral("wogrenci_adi"))->text().trimmed().isEmpty() ||
        m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text().trimmed().isEmpty())
        return;
    // The attendance window reads this window's boxes and photo while it loads.
    std::unique_ptr<QWidget> pencere(PencereOlustur(kDevamsizlikPenceresi, this));
    // The cast gives null for a missing window or one that is not a dialog, and then nothing is
    // run.
    if (auto* d = qobject_cast<QDialog*>(pencere.get()))
        d->exec();
    // The window is destroyed here rather than at the end of the method, so it is gone before the
    // database is taken up again and this form reloads.
    pencere.reset();
    VeritabaniAcikTut();
    if (!m_numara->text().trimmed().isEmpty()) {
        numaradanYukle();
        QCoreApplication::processEvents();
    }
}

// --- prints
// ---------------------------------------------------------------------------------------

OgrenciListePaneli* ogrenci_bilgi_kayit::listePaneli()
{
    // The panel is made at the first request and reused afterwards. That also keeps the connection
    // below single: connecting on each call would run the tab switch several times for one signal.
    if (m_listePaneli)
        return m_listePaneli;
    // The lambda reads the boxes when the panel asks, not now. The one panel therefore works with
    // whichever student is on screen at that moment.
    m_listePaneli = new OgrenciListePaneli(this, [this] {
        TanitimKartiGirdileri g;
        g.numara = m_numara->text();
        g.adi = m_kutular.value(QStringLiteral("wogrenci_adi"))->text();
        g.soyadi = m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text();
        g.tc = m_kutular.value(QStringLiteral("wmernis_no"))->text();
        return g;
    });
    connect(m_listePaneli, &OgrenciListePaneli::adresSekmesiIstendi, this, [this] {
        m_sekmeler->setFocus();
        m_sekmeler->setCurrentIndex(2);
    });
    return m_listePaneli;
}

void ogrenci_bilgi_kayit::liste_al()
{
    VeritabaniAcikTut();
    listePaneli()->liste_al();
}

// Prepares the sick-visit paper from what the window shows. The insurance rows are copied from the
// grid as text and not read again, so the paper carries the amounts ogrenci_prim_goster last put
// there.
void ogrenci_bilgi_kayit::ViziteKagidiBas()
{
    // These boxes are found by object name; renaming one in the window's construction without
    // changing it here would leave findChild with a null pointer.
    const auto kutu = [this](const char* ad) {
        return findChild<QLineEdit*>(QString::fromLatin1(ad))->text();
    };
    ViziteGirdileri g;
    g.numara = m_numara->text();
    g.adi = m_kutular.value(QStringLiteral("wogrenci_adi"))->text();
    g.soyadi = m_kutular.value(QStringLiteral("wogrenci_soyadi"))->text();
    for (int s = 1; s <= m_primIzgara->maxRows(); ++s) {
        QStringList satir;
        for (int k = 1; k <= 6; ++k)
            satir << m_primIzgara->text(s, k);
        g.primSatirlari.append(satir);
    }
    g.belgeSayi = kutu("Text7");
    g.belgeTarihi = kutu("txt_liste_tarihi");
    g.ayrilisTarihi = kutu("Text3");
    g.ayrilisSaati = kutu("Text4");
    g.sonaErisTarihi = kutu("txt_sonaeris_tarihi");
    VeritabaniAcikTut();
    try {
        // The handler is declared before the report because the report is given its address.
        // Locals are destroyed in reverse order, so the handler outlives the report.
        Act_ViziteKagidiYeni isleyici(g);
        report::Report rapor(OgrenciRaporDuzeni(QStringLiteral("Act_ViziteKagidiYeni")), &isleyici);
        RaporuOnizle(rapor, &isleyici, Act_ViziteKagidiYeni::disaAktarmaAdi(), this);
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Vizite kağıdı hazırlanamadı:\n") + hata.message(),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor düzeni okunamadı:\n") + QString::fromUtf8(hata.what()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
}

} // namespace nuvri
