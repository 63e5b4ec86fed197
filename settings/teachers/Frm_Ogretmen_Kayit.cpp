// The coordinator teacher record window: layout, lists, showing and saving a teacher.
#include "settings/teachers/Frm_Ogretmen_Kayit.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/Yetkiler.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/teachers/OgretmenFoto.h"
#include "settings/teachers/OgretmenKayit.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Puts the list on the entry of the text, adding the text when the list lacks it.
void listedeSec(QComboBox* liste, const QString& metin)
{
    // findText matches exactly and minds the case, so "elektrik" does not find "Elektrik" and is
    // added as an entry of its own.
    int i = liste->findText(metin);
    if (i < 0 && !metin.isEmpty()) {
        // The added entry remains for the teachers shown later, until listeleriDoldur builds the
        // list again.
        liste->addItem(metin);
        i = liste->count() - 1;
    }
    // An empty text that is not found gives -1, which becomes 0, the blank entry listeleriDoldur
    // puts first. An unknown text in a list of 40 entries lands on index 40.
    liste->setCurrentIndex(std::max(0, i));
}

}  // namespace

// Creates the widgets before connecting them, then opens the database, fills the choice lists and
// the teachers of the current tab, and shows the first one. From then on m_degisiklik holds the
// state of the form: empty for no change, "E" for an edited teacher, "Y" for a new one. m_anlik
// keeps what was read, for the save to compare with, and m_ogretmenMetni is the key for the
// business and student lists.
Frm_Ogretmen_Kayit::Frm_Ogretmen_Kayit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Ogretmen_Kayit"));
    setWindowTitle(QStringLiteral("KOORDİNATÖR ÖĞRETMEN KAYITLARI"));
    arayuzuKur();
    renamePaneliKur();
    listePaneliKur();
    baglantilariKur();
    resize(1100, 720);
    FormuEkranaOrtala(this);

    // Has to precede the fills below, which read through ogrenciDb(). The matching VeritabaniKapat
    // is in reject.
    VeritabaniAc();
    ui::BusyCursor kum;
    listeleriDoldur();
    OgretmenListesiDoldur();
    m_ogretmenler->goToCell(1, 1);
    OgretmenGoster();
    m_degisiklik.clear();
    // The imports belong to later parts of the program; they are offered once those exist.
    m_komut[5]->setEnabled(PencereKayitliMi(QStringLiteral("Frm_DevamdanOgretmenAl")));
    m_komut[6]->setEnabled(PencereKayitliMi(QStringLiteral("Frm_Lorvek_Ogretmen_Al")));
}

// Creates the input boxes, the choice lists and the photo area in one group, which arayuzuKur
// places in the window.
QWidget* Frm_Ogretmen_Kayit::kayitBolumu()
{
    auto* kayit = new QGroupBox(this);
    kayit->setObjectName(QStringLiteral("Frame1"));
    m_ad = KutuOlustur(kayit, QStringLiteral("wogretmen_adi"), 20);
    m_soyad = KutuOlustur(kayit, QStringLiteral("wogretmen_soyadi"), 20);
    m_telefon = KutuOlustur(kayit, QStringLiteral("wCep_telefonu"), 20);
    m_eposta = KutuOlustur(kayit, QStringLiteral("wEPostaAdresi"), 100);
    m_alan = new QComboBox(kayit);
    m_alan->setObjectName(QStringLiteral("cmbAlani"));
    m_dal = new QComboBox(kayit);
    m_dal->setObjectName(QStringLiteral("cmbDali"));
    m_semt = new QComboBox(kayit);
    m_semt->setObjectName(QStringLiteral("cmbSemti"));

    auto* d = new QGridLayout(kayit);
    // The order of the pairs gives the grid rows, from 0 for the name to 6 for the district.
    const std::pair<QString, QWidget*> satirlar[] = {
        {QStringLiteral(" Adı"), m_ad},           {QStringLiteral(" Soyadı"), m_soyad},
        {QStringLiteral(" Cep Telefon"), m_telefon}, {QStringLiteral(" E-Posta Adresi"), m_eposta},
        {QStringLiteral(" Alanı"), m_alan},       {QStringLiteral(" Dalı"), m_dal},
        {QStringLiteral(" Semti"), m_semt},
    };
    int r = 0;
    for (const auto& [etiket, alan] : satirlar) {
        d->addWidget(new QLabel(etiket, kayit), r, 0);
        d->addWidget(alan, r, 1);
        ++r;
    }

    m_fotoKutusu = new QLabel(kayit);
    m_fotoKutusu->setObjectName(QStringLiteral("wfoto"));
    m_fotoKutusu->setFixedSize(120, 150);
    m_fotoKutusu->setFrameShape(QFrame::Box);
    m_fotoKutusu->setAlignment(Qt::AlignCenter);
    // With this policy a right click emits customContextMenuRequested, which baglantilariKur
    // connects to fotoMenusu.
    m_fotoKutusu->setContextMenuPolicy(Qt::CustomContextMenu);
    m_fotoBul = DugmeOlustur(kayit, QStringLiteral("Resim &Bul"), QStringLiteral("cmd_foto"));
    // The photo spans rows 0 to 5 and its button stands in row 6, beside the seven input rows.
    // Another input row means adjusting these numbers.
    d->addWidget(m_fotoKutusu, 0, 2, 6, 1);
    d->addWidget(m_fotoBul, 6, 2);
    return kayit;
}

void Frm_Ogretmen_Kayit::arayuzuKur()
{
    // Built first because the default tab order follows creation, which puts the record boxes
    // ahead of the tabs, lists and buttons.
    QWidget* kayit = kayitBolumu();

    // The tab texts are more than captions: OgretmenListesiDoldur passes the current one to the
    // query, so changing a text changes what is asked for.
    m_sekmeler = HarfSekmeleri(this, OgretmenSekmeleri());

    // The column order is relied on elsewhere: OgretmenGoster finds the teacher by columns 1 and
    // 2, and gridSatiriniYaz and OgretmenListesiDoldur write by number.
    m_ogretmenler = ListeIzgarasi(this, QStringLiteral("sprOgretmen"),
                                  {QStringLiteral("Öğretmen Adı"), QStringLiteral("Öğretmen Soyadı"),
                                   QStringLiteral("Bölümü/Dalı"), QStringLiteral("Cep Telefonu"),
                                   QStringLiteral("E-Posta Adresi"), QStringLiteral("Semti"), QStringLiteral("Öğr Say")});
    m_ogretmenler->setColWidth(3, 30);
    m_ogretmenler->setColWidth(5, 22);
    m_ogretmenler->setColWidth(7, 7);
    m_isletmeler = ListeIzgarasi(this, QStringLiteral("sprIsletme"),
                                 {QStringLiteral("İşletme Adı"), QStringLiteral("Öğrenci Sayısı")});
    m_isletmeler->setColWidth(1, 34);
    m_ogrenciler = ListeIzgarasi(this, QStringLiteral("sprOgrenci"),
                                 {QStringLiteral("Öğrenci No"), QStringLiteral("Öğrenci Adı Soyadı"), QStringLiteral("Sınıfı")});
    m_ogrenciler->setColWidth(2, 28);

    // The position in this array becomes the index in m_komut, which baglantilariKur uses to
    // attach the actions and the constructor to enable the two imports. Reordering the captions
    // means changing both.
    const QString basliklar[] = {QStringLiteral("&Yeni Kayıt"),
                                 QStringLiteral("Öğretmen &Listesi"),
                                 QStringLiteral("Kayıt &Sil"),
                                 QStringLiteral("&Kaydet"),
                                 QStringLiteral("&Çıkış (Esc)"),
                                 QStringLiteral("KEMRU Öğretmen Devam Programından Al"),
                                 QStringLiteral("KEMRU Haftalık Ders Programından Öğretmen Al")};
    auto* dugmeler = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        auto* b = DugmeOlustur(this, basliklar[i], QStringLiteral("Command2_%1").arg(i));
        m_komut[static_cast<size_t>(i)] = b;
        if (i < 5)
            dugmeler->addWidget(b, 0, i);
    }
    // The two long captions get a second row and span 2 + 3 columns, the width of the five buttons
    // above.
    dugmeler->addWidget(m_komut[5], 1, 0, 1, 2);
    dugmeler->addWidget(m_komut[6], 1, 2, 1, 3);
    m_adDegistir = DugmeOlustur(this, QStringLiteral("Ad,Soyad Değiştirme"), QStringLiteral("Command15"));

    auto* sag = new QVBoxLayout;
    sag->addWidget(m_isletmeler, 1);
    sag->addWidget(m_ogrenciler, 1);
    auto* ust = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(kayit);
    sol->addWidget(m_adDegistir);
    ust->addLayout(sol);
    ust->addLayout(sag, 1);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_sekmeler);
    duzen->addWidget(m_ogretmenler, 1);
    duzen->addLayout(dugmeler);
}

// Needs the widgets of arayuzuKur to exist. The actions that would replace or leave the form go
// through DegisiklikSor, here or inside the method they call.
void Frm_Ogretmen_Kayit::baglantilariKur()
{
    connect(m_komut[0], &QPushButton::clicked, this, [this] { yeniKayit(); });
    connect(m_komut[1], &QPushButton::clicked, this, [this] {
        if (DegisiklikSor())
            liste_al();
    });
    connect(m_komut[2], &QPushButton::clicked, this, [this] { OgretmenSil(); });
    connect(m_komut[3], &QPushButton::clicked, this, [this] { OgretmenKaydet(); });
    // Goes through reject so that the button and Esc leave the window by the same path.
    connect(m_komut[4], &QPushButton::clicked, this, [this] { reject(); });
    connect(m_komut[5], &QPushButton::clicked, this, [this] { aktarimAc(QStringLiteral("Frm_DevamdanOgretmenAl")); });
    connect(m_komut[6], &QPushButton::clicked, this, [this] { aktarimAc(QStringLiteral("Frm_Lorvek_Ogretmen_Al")); });
    connect(m_adDegistir, &QPushButton::clicked, this, [this] { adSoyadPaneli(); });
    connect(m_fotoBul, &QPushButton::clicked, this, [this] { FotoBul(); });
    connect(m_fotoKutusu, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { fotoMenusu(p); });
    connect(m_sekmeler, &QTabBar::currentChanged, this, [this](int i) { sekmeDegisti(i); });
    m_secim.bagla(*m_ogretmenler, [this] { return DegisiklikSor(); }, [this] { OgretmenGoster(); });
    // A mouse click loads the students here; moving with the keys is handled by the key release in
    // eventFilter.
    connect(m_isletmeler->table(), &QTableWidget::cellClicked, this, [this] { IsletmeOgrencileriDoldur(); });
    // Typed texts and a chosen list entry are changes to save before another teacher is shown.
    for (QLineEdit* k : {m_ad, m_soyad, m_telefon, m_eposta})
        connect(k, &QLineEdit::textEdited, this, [this] { degistiIsaretle(); });
    // textEdited and activated come from the user alone, so filling the form from code with
    // setText or listedeSec does not mark it as changed.
    for (QComboBox* l : {m_alan, m_dal, m_semt})
        connect(l, &QComboBox::activated, this, [this] { degistiIsaretle(); });
    // The casts give the braced list one element type; without them the loop could not deduce it.
    for (QObject* o : {static_cast<QObject*>(m_ad), static_cast<QObject*>(m_soyad), static_cast<QObject*>(m_telefon),
                       static_cast<QObject*>(m_eposta), static_cast<QObject*>(m_isletmeler->table()),
                       static_cast<QObject*>(m_ogrenciler->table())})
        o->installEventFilter(this);
}

// An existing mark is kept, so typing in a new record leaves "Y" in place instead of turning it
// into "E".
void Frm_Ogretmen_Kayit::degistiIsaretle()
{
    if (m_degisiklik.isEmpty())
        m_degisiklik = QStringLiteral("E");
}

// Each list starts with a blank entry at index 0. OgretmenEkraniTemizle selects that index to
// empty the choice, and listedeSec falls back on it.
void Frm_Ogretmen_Kayit::listeleriDoldur()
{
    const std::pair<QComboBox*, std::pair<QString, QString>> listeler[] = {
        {m_alan, {QStringLiteral("Alanlar"), QStringLiteral("Alan_Adi")}},
        {m_dal, {QStringLiteral("Dallar"), QStringLiteral("Dal_Adi")}},
        {m_semt, {QStringLiteral("Semtler"), QStringLiteral("Semt_Adi")}},
    };
    for (const auto& [liste, kaynak] : listeler) {
        liste->clear();
        liste->addItem(QString());
        // The try stands inside the loop, so a failure with one table does not keep the other
        // lists from being filled.
        try {
            liste->addItems(AdListesi(ogrenciDb(), kaynak.first, kaynak.second));
        } catch (const db::Error&) {
            // A list that cannot be read offers only the empty entry.
        }
    }
}

void Frm_Ogretmen_Kayit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_ad->setFocus();
}

// Copies the form into columns 1 to 6 of the given row. Column 7, the student count, is not on the
// form and stays as it was.
void Frm_Ogretmen_Kayit::gridSatiriniYaz(int satir)
{
    m_ogretmenler->setText(satir, 1, m_ad->text());
    m_ogretmenler->setText(satir, 2, m_soyad->text());
    // Same layout as in OgretmenListesiDoldur, so a saved row looks like a loaded one. With both
    // choices empty the cell reads " / ".
    m_ogretmenler->setText(satir, 3, m_alan->currentText().trimmed() + QStringLiteral(" / ") + m_dal->currentText().trimmed());
    m_ogretmenler->setText(satir, 4, m_telefon->text().trimmed());
    m_ogretmenler->setText(satir, 5, m_eposta->text().trimmed());
    m_ogretmenler->setText(satir, 6, m_semt->currentText().trimmed());
}

// Fills the grid but neither selects a row nor shows a teacher, so callers follow it with
// goToCell(1, 1) and OgretmenGoster.
void Frm_Ogretmen_Kayit::OgretmenListesiDoldur()
{
    // Emptied before the query, so that a failed read does not leave the teachers of the previous
    // tab under the new one.
    m_ogretmenler->setMaxRows(0);
    try {
        const std::vector<OgretmenSatiri> liste = OgretmenListesi(ogrenciDb(), m_sekmeler->tabText(m_sekmeler->currentIndex()));
        m_ogretmenler->setMaxRows(static_cast<int>(liste.size()));
        // Grid rows count from 1 and the vector from 0, so row 1 shows liste[0].
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            const OgretmenSatiri& s = liste[static_cast<size_t>(r - 1)];
            m_ogretmenler->setText(r, 1, s.bilgi.ad);
            m_ogretmenler->setText(r, 2, s.bilgi.soyad);
            m_ogretmenler->setText(r, 3, s.bilgi.bolum + QStringLiteral(" / ") + s.bilgi.dal);
            m_ogretmenler->setText(r, 4, s.bilgi.telefon);
            m_ogretmenler->setText(r, 5, s.bilgi.eposta);
            m_ogretmenler->setText(r, 6, s.bilgi.semt);
            m_ogretmenler->setText(r, 7, QString::number(s.ogrenciSayisi));
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

// Returns the form to a blank, editable state for yeniKayit and OgretmenGoster. The name boxes are
// unlocked because the teacher shown before may have locked them, and m_anlik is dropped so that
// the next save is not compared with that teacher.
void Frm_Ogretmen_Kayit::OgretmenEkraniTemizle()
{
    for (QLineEdit* k : {m_ad, m_soyad, m_telefon, m_eposta}) {
        k->setReadOnly(false);
        k->clear();
    }
    for (QComboBox* l : {m_alan, m_dal, m_semt})
        l->setCurrentIndex(0);
    fotoyuGoster(QImage());
    m_isletmeler->setMaxRows(0);
    m_ogrenciler->setMaxRows(0);
    m_ogretmenMetni.clear();
    m_degisiklik.clear();
    m_anlik.reset();
}

// The active grid row supplies just the name; the details are read from the database again, so the
// form does not depend on how old the grid is.
void Frm_Ogretmen_Kayit::OgretmenGoster()
{
    OgretmenEkraniTemizle();
    // Row 0 means no active teacher, as with an empty tab; the form then stays blank and editable.
    const int satir = AktifSatir(*m_ogretmenler);
    if (satir == 0)
        return;
    const QString ad = m_ogretmenler->text(satir, 1).trimmed();
    const QString soyad = m_ogretmenler->text(satir, 2).trimmed();
    m_ad->setText(ad);
    m_soyad->setText(soyad);
    // Set before the reads, because the business query below and IsletmeOgrencileriDoldur look up
    // by this text.
    m_ogretmenMetni = OgretmenMetni(ad, soyad);
    try {
        KayitliSatir kayitli;
        const std::optional<OgretmenBilgisi> b = OgretmenOku(ogrenciDb(), ad, soyad, &kayitli);
        // The stored name has to equal the grid's name exactly. Otherwise the names are shown but
        // stay editable, the other fields remain blank and there is no snapshot.
        if (b && b->ad == ad && b->soyad == soyad) {
            // The name identifies the record, so it is locked for a stored teacher; the name
            // change has its own button, m_adDegistir.
            m_ad->setReadOnly(true);
            m_soyad->setReadOnly(true);
            FotoGoster();
            listedeSec(m_alan, b->bolum);
            listedeSec(m_dal, b->dal);
            listedeSec(m_semt, b->semt);
            m_telefon->setText(b->telefon);
            m_eposta->setText(b->eposta);
            // Taken after the boxes are filled, since ekrandakiBilgi reads them. Taken earlier,
            // the snapshot would hold blank fields, and the later save would be compared with
            // those.
            m_anlik = OgretmenAnligi(kayitli, ekrandakiBilgi());
            const std::vector<OgretmenIsletmesi> isletmeler = OgretmenIsletmeleri(ogrenciDb(), m_ogretmenMetni);
            m_isletmeler->setMaxRows(static_cast<int>(isletmeler.size()));
            for (int r = 1; r <= static_cast<int>(isletmeler.size()); ++r) {
                m_isletmeler->setText(r, 1, isletmeler[static_cast<size_t>(r - 1)].isletme);
                m_isletmeler->setText(r, 2, QString::number(isletmeler[static_cast<size_t>(r - 1)].ogrenciSayisi));
            }
        }
    } catch (const db::Error&) {
        // What could be read is shown.
    }
    // The student list goes by the active business row, so the first business is selected before
    // the students are loaded.
    m_isletmeler->goToCell(1, 1);
    IsletmeOgrencileriDoldur();
    m_degisiklik.clear();
}

void Frm_Ogretmen_Kayit::IsletmeOgrencileriDoldur()
{
    // Cleared before the row is checked, so that a teacher without businesses does not keep the
    // students of the one before.
    m_ogrenciler->setMaxRows(0);
    const int satir = AktifSatir(*m_isletmeler);
    if (satir == 0)
        return;
    try {
        const std::vector<IsletmeOgrencisi> liste =
            IsletmeOgrencileri(ogrenciDb(), m_ogretmenMetni, m_isletmeler->text(satir, 1));
        m_ogrenciler->setMaxRows(static_cast<int>(liste.size()));
        for (int r = 1; r <= static_cast<int>(liste.size()); ++r) {
            const IsletmeOgrencisi& o = liste[static_cast<size_t>(r - 1)];
            m_ogrenciler->setText(r, 1, o.numara);
            m_ogrenciler->setText(r, 2, o.adSoyad);
            m_ogrenciler->setText(r, 3, o.sinif);
        }
    } catch (const db::Error&) {
        // The list stays as far as it came.
    }
}

// True lets the caller go on, false makes it stay where it is. The save is passed as a callback,
// so saving from the question takes the same path as the button.
bool Frm_Ogretmen_Kayit::DegisiklikSor()
{
    return DegisiklikSorusu(m_degisiklik, [this] { OgretmenKaydet(); }, m_ad);
}

void Frm_Ogretmen_Kayit::yeniKayit()
{
    if (!DegisiklikSor())
        return;
    OgretmenEkraniTemizle();
    // Comes after the clearing, which empties the mark. The record counts as new from here on,
    // before a letter is typed.
    m_degisiklik = QStringLiteral("Y");
    m_ad->setFocus();
}

// The values are matched by position, so their order has to follow the members of OgretmenBilgisi.
// The texts are as typed, without trimming.
OgretmenBilgisi Frm_Ogretmen_Kayit::ekrandakiBilgi() const
{
    return {m_ad->text(),          m_soyad->text(),   m_alan->currentText(), m_dal->currentText(),
            m_semt->currentText(), m_telefon->text(), m_eposta->text()};
}

// Writes the form together with the snapshot from OgretmenGoster and acts on the outcome. A
// conflict shows the stored teacher, a deleted record keeps the typing, and a completed write
// updates the grid row and reloads the form.
void Frm_Ogretmen_Kayit::OgretmenKaydet()
{
    if (!YazmaHakkiKontrol())
        return;
    ui::BusyCursor kum;
    OgretmenBilgisi b = ekrandakiBilgi();
    try {
        const OgretmenKaydi kayit = OgretmenKaydiYaz(ogrenciDb(), b, m_anlik);
        if (kayit.birlesme == SatirBirlestirmeSonucu::Durum::Cakisti) {
            // What the clerk typed is in the message; the screen shows the stored teacher.
            ui::messageBox(kayit.mesaj);
            // Reloading also takes a fresh snapshot, so the next save is compared with the teacher
            // as now stored.
            OgretmenGoster();
            return;
        }
        if (kayit.birlesme == SatirBirlestirmeSonucu::Durum::Silinmis) {
            // The typing stays; saving it again records the teacher anew.
            ui::messageBox(kayit.mesaj);
            // Without a snapshot the next save no longer refers to the deleted row. m_degisiklik
            // is left alone, so the typing still counts as unsaved.
            m_anlik.reset();
            return;
        }
        const KayitSonucu sonuc = kayit.sonuc;
        if (sonuc != KayitSonucu::Bos) {
            // The names come from b as it stands after the write, and the row search below uses
            // the same form of them.
            m_ad->setText(b.ad);
            m_soyad->setText(b.soyad);
            int satir = 0;
            if (sonuc == KayitSonucu::Yeni) {
                satir = IzgarayaSatirEkle(*m_ogretmenler);
            } else {
                // Both sides go through TurkceBuyukHarf, so a difference in case does not hide the
                // row. The loop ends at the first match; satir stays 0 when the teacher is not in
                // the current tab, and no row is written.
                for (int r = 1; r <= m_ogretmenler->maxRows() && satir == 0; ++r)
                    if (TurkceBuyukHarf(m_ogretmenler->text(r, 1).trimmed()) == TurkceBuyukHarf(b.ad) &&
                        TurkceBuyukHarf(m_ogretmenler->text(r, 2).trimmed()) == TurkceBuyukHarf(b.soyad))
                        satir = r;
            }
            if (satir > 0)
                gridSatiriniYaz(satir);
        }
    } catch (const db::Error& e) {
        // Leaves before the mark is cleared, so the typing stays on the screen and can be saved
        // again.
        DegisiklikHatasiGoster(QStringLiteral("Öğretmen kaydedilemedi."), e);
        return;
    }
    m_degisiklik.clear();
    OgretmenGoster();
}

// m_sekme holds the last accepted tab. With m_sekme at 2, a click on tab 5 that the question
// refuses puts the bar back to 2 and leaves the list and the form untouched.
void Frm_Ogretmen_Kayit::sekmeDegisti(int sekme)
{
    if (sekme == m_sekme)
        return;
    if (!DegisiklikSor()) {
        // Keeps the return to the old tab from being signalled as another tab change.
        const QSignalBlocker engel(m_sekmeler);
        m_sekmeler->setCurrentIndex(m_sekme);
        return;
    }
    m_sekme = sekme;
    OgretmenListesiDoldur();
    m_ogretmenler->goToCell(1, 1);
    OgretmenGoster();
}

// Runs the named import window and then loads the list again, since teachers may have been added.
// When the window cannot be created, nothing changes.
void Frm_Ogretmen_Kayit::aktarimAc(const QString& pencereAdi)
{
    QWidget* pencere = PencereOlustur(pencereAdi, this);
    if (!pencere)
        return;
    // exec returns once the dialog is closed, so the window can be deleted right after it.
    if (auto* d = qobject_cast<QDialog*>(pencere))
        d->exec();
    delete pencere;
    // The database has to be open before the list is loaded, as OgretmenListesiDoldur reads
    // through ogrenciDb().
    VeritabaniAc();
    OgretmenListesiDoldur();
    m_ogretmenler->goToCell(1, 1);
    OgretmenGoster();
}

// QDialog calls this for Esc and for the title bar's close button as well, so the save question
// cannot be bypassed that way.
void Frm_Ogretmen_Kayit::reject()
{
    if (!DegisiklikSor())
        return;
    // Closed after the question, because a save chosen there still needs the database. When the
    // answer is to stay, the database remains open.
    VeritabaniKapat();
    QDialog::reject();
}

// Handles three things: the save question before a side list takes the focus, the students after a
// key in the business list, and moving between the text boxes. Returning true stops the event; the
// rest goes on to QDialog.
bool Frm_Ogretmen_Kayit::eventFilter(QObject* watched, QEvent* event)
{
    // The teachers' list is tied to the save question by m_secim; the two lists beside it
    // ask it as well before they take the focus.
    const bool izgara = watched == m_isletmeler->table() || watched == m_ogrenciler->table();
    // DegisiklikSor stands last in the condition, so the question comes up when one of the lists
    // gains the focus and not at other events.
    if (izgara && event->type() == QEvent::FocusIn && !DegisiklikSor())
        return true;
    // By the time the key is released the press has already moved the active row, so the students
    // match the new business. The event is not consumed.
    if (event->type() == QEvent::KeyRelease && watched == m_isletmeler->table())
        IsletmeOgrencileriDoldur();
    if (event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad.
        const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
        // Enter leads from name to surname to phone, and from phone or e-mail to the branch list.
        // Up goes from surname back to name and switches between phone and e-mail. A key without a
        // target stays null and is handled as usual.
        QWidget* hedef = nullptr;
        if (watched == m_ad && (enter || tus == Qt::Key_Down))
            hedef = m_soyad;
        else if (watched == m_soyad && enter)
            hedef = m_telefon;
        else if (watched == m_soyad && tus == Qt::Key_Up)
            hedef = m_ad;
        else if ((watched == m_telefon || watched == m_eposta) && enter)
            hedef = m_alan;
        else if (watched == m_telefon && tus == Qt::Key_Up)
            hedef = m_eposta;
        else if (watched == m_eposta && tus == Qt::Key_Up)
            hedef = m_telefon;
        if (hedef) {
            hedef->setFocus();
            // Consuming the key keeps Enter from reaching the dialog, where it could press the
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nuvri
