// The record window's list panel.
#include "students/extras/OgrenciListePaneli.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/report/RaporOnizleme.h"
#include "core/startup/PencereKaydi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "students/extras/Act_OgrListesi_Genel.h"
#include "students/extras/OgrenciRaporlari.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/OgrenciListeleri.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace nuvri {

namespace {

// Runs the list panel of the student record window: the user picks an output, fills the inputs
// that belong to it and presses the continue button. The constructor builds the widgets once and
// leaves the panel hidden; liste_al reloads the filter combos and shows it. secenekDegisti shows
// only the inputs the chosen output needs. Yazdir then either fills the grid and prints from it,
// prints the student card, or opens a petition window, and it is where database and layout errors
// of these steps become message boxes.
const QString kIzinDilekcesi = QStringLiteral("Act_Ogrenci_IzinDilekcesi_Baz");
const QString kMazeretDilekcesi = QStringLiteral("Act_Ogrenci_MazeretDilekcesi_OgrBaz");

QRadioButton* secenek(QWidget* ust, const char* ad, const QString& baslik)
{
    auto* r = new QRadioButton(baslik, ust);
    r->setObjectName(QString::fromLatin1(ad));
    return r;
}

// An azami of 0 leaves the line edit's own length limit in place.
QLineEdit* kutu(QWidget* ust, const char* ad, int azami = 0)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    if (azami > 0)
        k->setMaxLength(azami);
    return k;
}

// A label that names its control and travels with it when the control is shown or hidden.
QLabel* etiket(QWidget* ust, const QString& ad, const QString& metin, QWidget* kontrol)
{
    auto* l = new QLabel(metin, ust);
    l->setObjectName(ad);
    l->setBuddy(kontrol);
    return l;
}

// The labels are searched under the control's parent, so a label made by etiket must share that
// parent to follow its control. A control that is no label's buddy is simply shown or hidden
// alone.
void gorunur(QWidget* kontrol, bool goster)
{
    kontrol->setVisible(goster);
    for (QLabel* l : kontrol->parentWidget()->findChildren<QLabel*>())
        if (l->buddy() == kontrol)
            l->setVisible(goster);
}

// Refills a filter combo with an empty first entry; a database error goes to the general
// error box under the routine's name.
void suzgecDoldur(QComboBox* c, const QString& rutin, const std::function<QStringList()>& oku)
{
    c->clear();
    // The blank entry goes in before the database is read, so a failed read still leaves a combo
    // whose selection means "no filter".
    c->addItem(QString());
    try {
        c->addItems(oku());
    } catch (const db::Error& hata) {
        GenelHataMesaji(hata.primaryCode(), hata.message(), rutin, true);
    }
    c->setCurrentIndex(0);
}

} // namespace

// Only builds the widgets: no database is read here, and the callback for the shown student is
// stored and not called until a card is printed.
OgrenciListePaneli::OgrenciListePaneli(QWidget* pencere, GosterilenOgrenci ogrenci)
    : QGroupBox(QStringLiteral("Öğrenci Listeleri"), pencere), m_pencere(pencere),
      m_ogrenci(std::move(ogrenci))
{
    setObjectName(QStringLiteral("Frame11"));
    setAutoFillBackground(true);

    auto* siraCercevesi = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* siraDuzeni = new QVBoxLayout(siraCercevesi);
    m_sira = new QButtonGroup(this);
    const std::pair<const char*, QString> siralar[] = {
        {"opt1", QStringLiteral("No 'ya  göre")},
        {"opt2", QStringLiteral("Ad'a göre")},
        {"opt3", QStringLiteral("Soyad'a göre")},
        {"opt4", QStringLiteral("Çalıştığı işyeri adına göre")}};
    int no = 0;
    for (const auto& [ad, baslik] : siralar) {
        QRadioButton* r = secenek(siraCercevesi, ad, baslik);
        // The button ids run from 0 to 3 in the order of the table above, and siralama()
        // translates them back. Reordering the table changes what each id means there.
        m_sira->addButton(r, no++);
        siraDuzeni->addWidget(r);
    }
    m_sira->button(0)->setChecked(true);

    auto* secim = new QGroupBox(this);
    secim->setObjectName(QStringLiteral("Frame4"));
    auto* secimDuzeni = new QGridLayout(secim);
    secimDuzeni->addWidget(new QLabel(QStringLiteral("Toplu Öğrenci Listeleri :"), secim), 0, 0);
    secimDuzeni->addWidget(new QLabel(QStringLiteral("Öğrenci Bazında Listeler :"), secim), 0, 1);
    m_liste1 = secenek(secim, "Option4", QStringLiteral("Öğrenci Listesi -1"));
    m_liste2 = secenek(secim, "Option2", QStringLiteral("Öğrenci Listesi -2"));
    m_kart = secenek(secim, "Chk_Ogrenci_Tanitim", QStringLiteral("Öğrenci Tanıtım Kartı"));
    m_izin = secenek(secim, "Chk_Izin_Dilekcesi", QStringLiteral("İzin Dilekçesi"));
    m_mazeret = secenek(secim, "opt_mazeretizin", QStringLiteral("Mazeret İzin Dilekçesi"));
    secimDuzeni->addWidget(m_liste1, 1, 0);
    secimDuzeni->addWidget(m_liste2, 2, 0);
    secimDuzeni->addWidget(m_kart, 1, 1);
    secimDuzeni->addWidget(m_izin, 2, 1);
    secimDuzeni->addWidget(m_mazeret, 3, 1);
    // One group makes the five outputs exclude each other across both columns. None is checked at
    // the start, and Yazdir does nothing until one is.
    auto* secimler = new QButtonGroup(this);
    for (QRadioButton* r : {m_liste1, m_liste2, m_kart, m_izin, m_mazeret}) {
        secimler->addButton(r);
        // clicked fires once for the button the user picks; toggled would also fire for the button
        // that loses its mark and run the slot twice.
        connect(r, &QRadioButton::clicked, this, &OgrenciListePaneli::secenekDegisti);
    }

    auto* girdiler = new QWidget(this);
    auto* g = new QGridLayout(girdiler);
    g->setContentsMargins(0, 0, 0, 0);
    const auto liste = [girdiler](const char* ad) {
        auto* c = new QComboBox(girdiler);
        c->setObjectName(QString::fromLatin1(ad));
        c->setMinimumContentsLength(18);
        return c;
    };
    m_sinif = liste("Combo4");
    m_bolum = liste("Combo5");
    m_isletme = liste("Combo6");
    m_ogretmen = liste("Combo7");
    m_yas = liste("Combo8");
    // s is the next free grid row. It is raised with the last widget of each row, so a label has
    // to be added before its control.
    int s = 0;
    for (const auto& [c, ad, metin] :
         {std::tuple{m_sinif, "LBL_SINIF", " Sınıfı"}, std::tuple{m_bolum, "LBL_BOLUM", "Alanı"},
          std::tuple{m_isletme, "LBL_ISLETME", " İşletme Adı"},
          std::tuple{m_ogretmen, "LBL_OGRETMEN", " Koordinatör Öğretmen"},
          std::tuple{m_yas, "LBL_YAS", " Yaş"}}) {
        g->addWidget(etiket(girdiler, QString::fromLatin1(ad), QString::fromUtf8(metin), c), s, 0);
        g->addWidget(c, s++, 1, 1, 3);
    }
    m_belgeTarihi = kutu(girdiler, "txt_belgetarihi", 10);
    g->addWidget(etiket(girdiler, QStringLiteral("LBL_txt_belgetarihi"),
                        QStringLiteral(" Belge Tarihi"), m_belgeTarihi),
                 s, 0);
    g->addWidget(m_belgeTarihi, s++, 1);
    m_izinGunu = kutu(girdiler, "izin_gunu", 5);
    g->addWidget(etiket(girdiler, QStringLiteral("LBL_izin_gunu"),
                        QStringLiteral(" İstenilen Toplam İzin Günü "), m_izinGunu),
                 s, 0);
    g->addWidget(m_izinGunu, s++, 1);
    // Both ends of the date range share one row and one label. The label's buddy is the start box,
    // so the end box has no label of its own to show or hide.
    m_baslama = kutu(girdiler, "baslama", 10);
    m_bitis = kutu(girdiler, "bitis", 10);
    g->addWidget(etiket(girdiler, QStringLiteral("LBL_baslama"),
                        QStringLiteral(" İzin İstenilen Tarih Aralığı"), m_baslama),
                 s, 0);
    g->addWidget(m_baslama, s, 1);
    g->addWidget(m_bitis, s++, 2);
    m_saat = kutu(girdiler, "Text8", 5);
    g->addWidget(
        etiket(girdiler, QStringLiteral("LBL_Text8"), QStringLiteral(" Toplam Saat"), m_saat), s,
        0);
    g->addWidget(m_saat, s++, 1);
    g->setColumnStretch(3, 1);
    // s now points past the last input row. This empty row takes the spare height and keeps the
    // inputs together at the top.
    g->setRowStretch(s, 1);
    // The text is completed when the user leaves the box or presses Enter. setText does not emit
    // editingFinished, so the handler does not call itself, and an unchanged text is not set
    // again.
    for (QLineEdit* tarih : {m_baslama, m_bitis})
        connect(tarih, &QLineEdit::editingFinished, tarih, [tarih] {
            const QString tamam = OgrenciTarihTamamla(tarih->text());
            if (tamam != tarih->text())
                tarih->setText(tamam);
        });

    m_aciklamaCercevesi = new QGroupBox(QStringLiteral("AÇIKLAMA GİRİŞİ"), this);
    m_aciklamaCercevesi->setObjectName(QStringLiteral("Frame10"));
    m_aciklama = SutunluListeIzgarasi(m_aciklamaCercevesi, QStringLiteral("aciklama"),
                                      {QStringLiteral("AÇIKLAMA BİLGİ GİRİŞİ")}, {60});
    m_aciklama->setColumnType(1, grid::CellType::Text);
    // Five rows match the five note fields of the student card, which kartiBas fills from this
    // grid.
    m_aciklama->setMaxRows(5);
    auto* aciklamaDuzeni = new QVBoxLayout(m_aciklamaCercevesi);
    aciklamaDuzeni->addWidget(m_aciklama);

    // The grid has the nine columns of the second list; listeyiGoster hides the later ones for the
    // first list.
    m_liste = SutunluListeIzgarasi(
        this, QStringLiteral("vaSpread1"),
        {QStringLiteral("No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
         QStringLiteral("Sınıfı"), QStringLiteral("Alanı"), QStringLiteral("SSK No"),
         QStringLiteral("İşyeri"), QStringLiteral("Başlama"), QStringLiteral("Koordinatör")},
        {8, 14, 14, 7, 16, 11, 20, 6, 18});
    // Compared as numbers, 9 sorts before 10; as text, "10" would come first.
    m_liste->setColumnSortsAsNumber(1, true);
    // The panel only announces the Tab key; the receiver of the signal decides what happens next.
    connect(m_liste, &grid::SpreadGrid::keyPressed, this, [this](int tus, Qt::KeyboardModifiers) {
        if (tus == Qt::Key_Tab)
            Q_EMIT adresSekmesiIstendi();
    });

    QPushButton* devam = DugmeOlustur(this, QStringLiteral("&Devam Et"), QStringLiteral("Command2"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("&Çıkış"), QStringLiteral("Command7"));
    connect(devam, &QPushButton::clicked, this, &OgrenciListePaneli::Yazdir);
    // The button hides the panel and does not destroy it, so the grid, the notes and the chosen
    // option are still there at the next opening.
    connect(cikis, &QPushButton::clicked, this, &QWidget::hide);

    auto* sol = new QVBoxLayout;
    sol->addWidget(siraCercevesi);
    sol->addWidget(secim);
    sol->addWidget(girdiler, 1);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_liste, 1);
    sag->addWidget(m_aciklamaCercevesi);
    auto* govde = new QHBoxLayout;
    govde->addLayout(sol, 2);
    govde->addLayout(sag, 3);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(devam);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(govde, 1);
    duzen->addLayout(dugmeler);

    // This is the state for no chosen output: filters, leave inputs and notes are all hidden until
    // secenekDegisti shows what is needed.
    filtreleriGoster(false);
    for (QWidget* w : {static_cast<QWidget*>(m_izinGunu), static_cast<QWidget*>(m_baslama),
                       static_cast<QWidget*>(m_bitis), static_cast<QWidget*>(m_saat)})
        gorunur(w, false);
    m_aciklamaCercevesi->hide();
    resize(1040, 600);
    // An explicit hide keeps this child widget from appearing together with its window; it waits
    // for the show() in liste_al.
    hide();
}

// Each call reloads the combos and so resets the filters to their blank entries, even when the
// panel is already open. Position and document date are set only when it was not visible, so a
// repeated call leaves a date the user typed alone.
void OgrenciListePaneli::liste_al()
{
    Cmb_SinifYukle();
    Cmb_BolumYukle();
    Cmb_IsletmeYukle();
    Cmb_OgretmenYukle();
    Cmb_YasYukle();
    // A petition can be chosen only if a window is registered under its name, the same name
    // dilekceGoster later uses to create it.
    m_izin->setEnabled(PencereKayitliMi(kIzinDilekcesi));
    m_mazeret->setEnabled(PencereKayitliMi(kMazeretDilekcesi));
    if (isVisible())
        return;
    // Centres the panel in the window. When the window is smaller, the offset would be negative:
    // at a width of 900 against 1040 it is -70, and qMax turns it into 0 so that the left edge
    // stays in view.
    move(qMax(0, (m_pencere->width() - width()) / 2),
         qMax(0, (m_pencere->height() - height()) / 2));
    raise();
    show();
    m_belgeTarihi->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void OgrenciListePaneli::Cmb_SinifYukle()
{
    suzgecDoldur(m_sinif, QStringLiteral("Sınıf"), [] { return SinifKodlari(); });
}

void OgrenciListePaneli::Cmb_BolumYukle()
{
    suzgecDoldur(m_bolum, QStringLiteral("Bolum"), [] { return OgrenciAlanlari(); });
}

void OgrenciListePaneli::Cmb_IsletmeYukle()
{
    suzgecDoldur(m_isletme, QStringLiteral("İşletme"), [] { return OgrenciIsyerleri(); });
}

void OgrenciListePaneli::Cmb_OgretmenYukle()
{
    suzgecDoldur(m_ogretmen, QStringLiteral("Öğretmen"), [] { return OgrenciKoordinatorleri(); });
}

// The entries are fixed texts, so this needs no database and no error handling, unlike the other
// four.
void OgrenciListePaneli::Cmb_YasYukle()
{
    m_yas->clear();
    m_yas->addItems(YasGrubuGirdileri());
    m_yas->setCurrentIndex(0);
}

void OgrenciListePaneli::filtreleriGoster(bool goster)
{
    // Hiding a filter does not clear it. The choice returns with the first list, which is the only
    // output that reads it.
    for (QComboBox* c : {m_sinif, m_bolum, m_isletme, m_ogretmen})
        gorunur(c, goster);
    gorunur(m_yas, false);
}

// Works from the checked state of the buttons and not from the sender, so it can be called at any
// time. The notes frame shows for the card and hides for the lists and the plain leave; going from
// the card to the excuse leave keeps it open, going there from a list keeps it closed.
void OgrenciListePaneli::secenekDegisti()
{
    const bool liste1 = m_liste1->isChecked();
    const bool izin = m_izin->isChecked();
    const bool mazeret = m_mazeret->isChecked();
    filtreleriGoster(liste1);
    gorunur(m_izinGunu, izin || mazeret);
    gorunur(m_baslama, izin);
    // The end box has no label, so it is switched directly; the shared label follows the start box
    // in the line above.
    m_bitis->setVisible(izin);
    gorunur(m_saat, mazeret);
    // The excuse leave leaves the notes frame as it is.
    if (!mazeret)
        m_aciklamaCercevesi->setVisible(m_kart->isChecked());
}

ListeSirasi OgrenciListePaneli::siralama() const
{
    switch (m_sira->checkedId()) {
    case 1:
        return ListeSirasi::Ad;
    case 2:
        return ListeSirasi::Soyad;
    case 3:
        return ListeSirasi::Isyeri;
    // Covers id 0, and also -1, which the group returns when no button is checked.
    default:
        return ListeSirasi::Numara;
    }
}

void OgrenciListePaneli::listeyiGoster(const QList<QStringList>& satirlar, int sutunSayisi)
{
    // Going through zero rows drops the old rows first, so nothing of an earlier, longer list
    // remains.
    m_liste->setMaxRows(0);
    m_liste->setMaxRows(static_cast<int>(satirlar.size()));
    // Columns beyond the list's own are hidden, and shown again when the nine-column list follows
    // the three-column one.
    for (int k = 1; k <= m_liste->maxCols(); ++k)
        m_liste->setColHidden(k, k > sutunSayisi);
    // Grid rows and columns count from 1, the lists from 0, hence the + 1 on both. A row with too
    // few cells gives empty texts.
    for (int s = 0; s < satirlar.size(); ++s)
        for (int k = 0; k < sutunSayisi; ++k)
            m_liste->setText(s + 1, k + 1, satirlar.at(s).value(k));
}

void OgrenciListePaneli::OgrenciListesi1Hazirla()
{
    // currentIndex() is -1 for a combo without a selection; qMax turns that into 0, which is
    // Hepsi. The cast relies on the combo entries and the enum having the same order.
    ListeSuzgeci suzgec{m_sinif->currentText(), m_bolum->currentText(), m_isletme->currentText(),
                        m_ogretmen->currentText(),
                        static_cast<YasGrubu>(qMax(0, m_yas->currentIndex()))};
    // The nuvri:: prefix is needed because this method has the same name as the free function and
    // would hide it.
    listeyiGoster(nuvri::OgrenciListesi1Hazirla(suzgec, siralama()), 3);
}

void OgrenciListePaneli::OgrenciListesi2Hazirla()
{
    listeyiGoster(nuvri::OgrenciListesi2Hazirla(siralama()), 9);
}

// The list is queried again on every press, so the output follows the filters and order set at
// that moment. The grid must be filled before listeyiBas, which prints from the grid. When an
// exception is thrown, the rest of the chosen step is skipped and the panel stays open.
void OgrenciListePaneli::Yazdir()
{
    try {
        if (m_liste1->isChecked() || m_liste2->isChecked()) {
            if (m_liste2->isChecked())
                OgrenciListesi2Hazirla();
            else
                OgrenciListesi1Hazirla();
            listeyiBas(m_liste2->isChecked());
        } else if (m_kart->isChecked()) {
            kartiBas();
        } else if (m_izin->isChecked()) {
            dilekceGoster(kIzinDilekcesi);
        } else if (m_mazeret->isChecked()) {
            dilekceGoster(kMazeretDilekcesi);
        }
    } catch (const db::Error& hata) {
        ui::messageBox(QStringLiteral("Liste hazırlanamadı:\n") + hata.message(), ui::Buttons::Ok,
                       ui::Icon::Warning, QStringLiteral("Öğrenci Listeleri"));
    } catch (const report::LayoutError& hata) {
        ui::messageBox(QStringLiteral("Rapor düzeni okunamadı:\n") + QString::fromUtf8(hata.what()),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Öğrenci Listeleri"));
    }
}

// Reads the rows back from the grid and not from the query result. Only the first three columns
// are passed on, also for the nine-column list; the flag just asks for the totals.
void OgrenciListePaneli::listeyiBas(bool toplamlar)
{
    QList<QStringList> satirlar;
    for (int s = 1; s <= m_liste->maxRows(); ++s)
        satirlar.append({m_liste->text(s, 1), m_liste->text(s, 2), m_liste->text(s, 3)});
    // The report holds a pointer to the handler, so the handler is declared first and destroyed
    // last. Both are locals and end when RaporuOnizle has returned; kartiBas follows the same
    // order.
    Act_OgrListesi_Genel isleyici(satirlar, toplamlar);
    report::Report rapor(OgrenciRaporDuzeni(QStringLiteral("Act_OgrListesi_Genel")), &isleyici);
    RaporuOnizle(rapor, &isleyici, Act_OgrListesi_Genel::disaAktarmaAdi(), m_pencere);
}

void OgrenciListePaneli::kartiBas()
{
    // The callback is asked at this moment, so the card is for the student the window shows when
    // the button is pressed, not when the panel was opened.
    TanitimKartiGirdileri girdiler = m_ogrenci();
    girdiler.belgeTarihi = m_belgeTarihi->text();
    // The notes come from this panel alone, so whatever the callback put there is dropped. Blank
    // rows are kept as empty texts, so that a note in row 3 still prints in the third field.
    girdiler.aciklamalar.clear();
    for (int s = 1; s <= 5; ++s)
        girdiler.aciklamalar << m_aciklama->text(s, 1);
    Act_OgrenciTanitim_Karti_Baz isleyici(girdiler);
    report::Report rapor(OgrenciRaporDuzeni(QStringLiteral("Act_OgrenciTanitim_Karti_Baz")),
                         &isleyici);
    RaporuOnizle(rapor, &isleyici, Act_OgrenciTanitim_Karti_Baz::disaAktarmaAdi(), m_pencere);
}

void OgrenciListePaneli::dilekceGoster(const QString& ad)
{
    // The petition reads the record window's boxes and this panel's inputs while it runs.
    std::unique_ptr<QWidget> dilekce(PencereOlustur(ad, m_pencere));
    // exec() blocks until the dialog is closed, which keeps the panel's inputs available to it. A
    // null pointer or a window that is not a QDialog fails the cast and is not run.
    if (auto* d = qobject_cast<QDialog*>(dilekce.get()))
        d->exec();
    // The petition is destroyed here and not at the end of the scope, so that it is gone before
    // VeritabaniAcikTut runs.
    dilekce.reset();
    VeritabaniAcikTut();
}

} // namespace nuvri
