/*
 * Lets the user pick students of one school and hands the marked ones to the student grid of an
 * older notification window. Control runs from the school row to its classes and branches, then to
 * the student list and the transfer; moving to another school row empties the three later grids.
 * The grids hold the selection themselves: column 1 is "1" for a marked row, and conditions and
 * transfer are read back from the cells. m_tur, job entry or exit, decides the texts and goes into
 * the conditions. Exceptions from the three loads end in a message box.
 */
#include "jobnotice/eskisecim/Frm_IseGirisCikisOgrenciSecimi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/eskisecim/OgrenciSecimi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

using namespace eskisecim;

namespace {

// Title of every message box this dialog shows.
const QString kBaslik = QStringLiteral("Açıklama");
// The caption names what the next click will do, not the present state: a freshly loaded list is
// fully marked, so its button offers to unmark all.
const QString kIsaretsiz = QStringLiteral("Tümü İşaretsiz");
const QString kIsaretli = QStringLiteral("Tümü İşaretli");

// Makes a dd.mm.yyyy style box. With this mask text() drops the blanks but keeps the dots, so an
// untouched box gives ".." and not an empty string; code that reads it must not rely on isEmpty().
QLineEdit* tarihKutusu(QWidget* ust, const char* ad)
{
    auto* k = new QLineEdit(ust);
    k->setObjectName(QString::fromLatin1(ad));
    k->setInputMask(QStringLiteral("99.99.9999;_"));
    // Measured with one digit more than the mask's eight, plus 16 pixels, so that a full date is
    // not cut off by the frame or the cursor.
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    return k;
}

QGroupBox* cerceve(QWidget* ust, const char* ad, const QString& baslik)
{
    auto* c = new QGroupBox(baslik, ust);
    c->setObjectName(QString::fromLatin1(ad));
    return c;
}

// Must be called with the caught object by reference: the cast finds db::Error only while the
// dynamic type is intact. Database errors show their own message(), others their what() text read
// as UTF-8.
void hataGoster(const std::exception& e)
{
    const auto* vt = dynamic_cast<const db::Error*>(&e);
    ui::messageBox(vt ? vt->message() : QString::fromUtf8(e.what()), ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
}

// Copies the data rows out of the grid, without the heading in row 0. Grid columns count from 1
// and list entries from 0, so column 2 lands at index 1; izgarayaYaz reverses this shift.
QList<QStringList> izgaraSatirlari(const grid::SpreadGrid& g)
{
    QList<QStringList> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        for (int k = 1; k <= g.maxCols(); ++k)
            s << g.text(r, k);
        satirlar << s;
    }
    return satirlar;
}

void izgarayaYaz(grid::SpreadGrid& g, const QList<QStringList>& satirlar)
{
    // The row count is set first so that the rows exist before they are written; an empty list
    // leaves the grid with no rows.
    g.setMaxRows(static_cast<int>(satirlar.size()));
    int r = 1;
    for (const QStringList& s : satirlar) {
        // value() gives an empty text when a row has fewer entries than the grid has columns, so a
        // short row also clears its remaining cells.
        for (int k = 1; k <= g.maxCols(); ++k)
            g.setText(r, k, s.value(k - 1));
        ++r;
    }
}

// The older notification window that is open: the opener, else any shown window of that name.
QWidget* eskiPencere(QWidget* kendi)
{
    // The windows are matched by object name, so this text has to stay equal to the name the older
    // window sets for itself.
    const QString ad = QStringLiteral("Frm_IseGirisCikisIslemi");
    for (QWidget* w = kendi->parentWidget(); w; w = w->parentWidget())
        if (w->objectName() == ad)
            return w;
    // Reached when no ancestor matches, for example when the dialog was opened from elsewhere.
    // Here the window must also be visible, because a closed one can still exist as an object.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == ad && w->isVisible())
            return w;
    return nullptr;
}

}  // namespace

// Builds the widgets, the layout and the connections, then calls Form_Load, which needs all of
// them to exist.
Frm_IseGirisCikisOgrenciSecimi::Frm_IseGirisCikisOgrenciSecimi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_IseGirisCikisOgrenciSecimi"));
    setWindowTitle(QStringLiteral("Öğrenci Seçimi"));

    m_kurum = SutunluListeIzgarasi(this, QStringLiteral("SpKurum"),
                                   {QStringLiteral("Okul No"), QStringLiteral("Okul Adı"), QStringLiteral("Ders Yılı Index")},
                                   {7, 24, 14});
    m_sinif = SutunluListeIzgarasi(this, QStringLiteral("SpSinif"), {QStringLiteral("Seç"), QStringLiteral("Sınıf")},
                                   {4, 14}, true);
    m_alanDal = SutunluListeIzgarasi(this, QStringLiteral("SpAlanDal"),
                                     {QStringLiteral("Seç"), QStringLiteral("Alanı"), QStringLiteral("Dalı")},
                                     {4, 18, 18}, true);
    // Rows are written to this grid by position, so the heading order must agree with the entries
    // of the rows from eskisecim::OgrencileriListele and with the kolon numbers. Headings and
    // widths are parallel lists of twelve.
    m_ogrenci = SutunluListeIzgarasi(
        this, QStringLiteral("SpOgrenci"),
        {QStringLiteral("Seç"), QStringLiteral("Numara"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
         QStringLiteral("Sınıf"), QStringLiteral("Alanı"), QStringLiteral("Dalı"), QStringLiteral("T.C.Kimlik No"),
         QStringLiteral("İşe Başlama Tarihi"), QStringLiteral("Okul No"), QStringLiteral("Ders Yili (4 Hane)"),
         QStringLiteral("Önceki İşlem Tarihi")},
        {4, 10, 14, 14, 8, 18, 18, 14, 18, 8, 17, 18}, true);

    m_okulGoster = DugmeOlustur(this, QStringLiteral("Okul Bilgileri Göster"), QStringLiteral("CmdOkulGoster"));
    m_sinifIsaret = DugmeOlustur(this, kIsaretsiz, QStringLiteral("CmdSinifIsaret"));
    m_alanIsaret = DugmeOlustur(this, kIsaretsiz, QStringLiteral("CmdAlanIsaret"));
    m_ogrIsaret = DugmeOlustur(this, kIsaretsiz, QStringLiteral("CmdOgrIsaret"));
    m_ogrGoster = DugmeOlustur(this, QStringLiteral("Öğrencileri Göster"), QStringLiteral("CmdOgrGoster"));
    m_aktar = DugmeOlustur(this, QStringLiteral("Öğrencileri Önceki Ekrana Aktar"), QStringLiteral("CmdOgrAktar"));
    m_cikis = DugmeOlustur(this, QStringLiteral("Çıkış"), QStringLiteral("CmdCikis"));

    m_tescil0722 = new QCheckBox(QStringLiteral("07-22-49"), this);
    m_tescil0722->setObjectName(QStringLiteral("chk_TescilTuru_0"));
    m_tescil4243 = new QCheckBox(QStringLiteral("42-43-50"), this);
    m_tescil4243->setObjectName(QStringLiteral("chk_TescilTuru_1"));

    m_ilk = tarihKutusu(this, "TxtBaslamaTarihi");
    m_son = tarihKutusu(this, "TxtBitisTarihi");
    m_oncekiIlk = tarihKutusu(this, "TxtBaslamaOncekiTarih");
    m_oncekiSon = tarihKutusu(this, "TxtBitisOncekiTarih");
    m_once = new QCheckBox(this);
    m_once->setObjectName(QStringLiteral("ChkOnce"));
    m_oncekiIlkEtiket = new QLabel(QStringLiteral("İlk Tarih :"), this);
    m_oncekiSonEtiket = new QLabel(QStringLiteral("Son Tarih : "), this);

    // --- layout -------------------------------------------------------------------------------
    auto* kurumCercevesi = cerceve(this, "FraKurum", QStringLiteral("Kurum Seçimi"));
    // The widgets were created as children of the dialog; adding them to a frame's layout makes
    // them children of that frame.
    auto* kurumDuzeni = new QVBoxLayout(kurumCercevesi);
    kurumDuzeni->addWidget(m_kurum, 1);
    kurumDuzeni->addWidget(m_okulGoster);

    auto* sinifCercevesi = cerceve(this, "FraSinif", QStringLiteral("Sınıf Seçimi"));
    auto* sinifDuzeni = new QVBoxLayout(sinifCercevesi);
    sinifDuzeni->addWidget(m_sinif, 1);
    sinifDuzeni->addWidget(m_sinifIsaret);

    auto* alanCercevesi = cerceve(this, "FraAlanDal", QStringLiteral("Alan Dal Seçimi"));
    auto* alanDuzeni = new QVBoxLayout(alanCercevesi);
    alanDuzeni->addWidget(m_alanDal, 1);
    alanDuzeni->addWidget(m_alanIsaret);

    auto* tescilCercevesi = cerceve(this, "FraTescilTuru", QStringLiteral("Sigorta Tescil Türü"));
    auto* tescilDuzeni = new QVBoxLayout(tescilCercevesi);
    tescilDuzeni->addWidget(m_tescil0722);
    tescilDuzeni->addWidget(m_tescil4243);
    tescilDuzeni->addStretch();

    m_tarihCercevesi = cerceve(this, "FraTarih", QString());
    auto* tarihDuzeni = new QGridLayout(m_tarihCercevesi);
    tarihDuzeni->addWidget(new QLabel(QStringLiteral("İlk Tarih :"), this), 0, 0);
    tarihDuzeni->addWidget(m_ilk, 0, 1);
    tarihDuzeni->addWidget(new QLabel(QStringLiteral("Son Tarih : "), this), 1, 0);
    tarihDuzeni->addWidget(m_son, 1, 1);
    tarihDuzeni->addWidget(m_once, 2, 0, 1, 2);
    tarihDuzeni->addWidget(m_oncekiIlkEtiket, 3, 0);
    tarihDuzeni->addWidget(m_oncekiIlk, 3, 1);
    tarihDuzeni->addWidget(m_oncekiSonEtiket, 4, 0);
    tarihDuzeni->addWidget(m_oncekiSon, 4, 1);
    // Column 2 holds no widget and takes the spare width, which keeps the labels next to their
    // date boxes.
    tarihDuzeni->setColumnStretch(2, 1);

    // This layout and the two rows below are created without a parent; addLayout passes them on
    // until the dialog's own layout owns them.
    auto* sag = new QVBoxLayout;
    sag->addWidget(tescilCercevesi);
    sag->addWidget(m_tarihCercevesi);
    sag->addWidget(m_ogrGoster);
    sag->addStretch();

    auto* ust = new QHBoxLayout;
    ust->addWidget(kurumCercevesi, 4);
    ust->addWidget(sinifCercevesi, 2);
    ust->addWidget(alanCercevesi, 4);
    ust->addLayout(sag, 3);

    auto* siralama = new QLabel(QStringLiteral("Sıralama Yapmak İçin Liste Başlıklarını Tıklayınız."), this);
    siralama->setObjectName(QStringLiteral("LblSiralama"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(m_ogrIsaret);
    alt->addWidget(siralama);
    alt->addStretch();
    alt->addWidget(m_aktar);
    alt->addWidget(m_cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust, 2);
    duzen->addWidget(m_ogrenci, 3);
    duzen->addLayout(alt);
    PencereBoyutu(this, 1280, 760);

    // Each call places the second widget directly after the first, so the calls form one chain and
    // a new widget has to be linked in on both sides.
    setTabOrder(m_kurum, m_okulGoster);
    setTabOrder(m_okulGoster, m_sinif);
    setTabOrder(m_sinif, m_sinifIsaret);
    setTabOrder(m_sinifIsaret, m_alanDal);
    setTabOrder(m_alanDal, m_alanIsaret);
    setTabOrder(m_alanIsaret, m_tescil0722);
    setTabOrder(m_tescil0722, m_tescil4243);
    setTabOrder(m_tescil4243, m_ilk);
    setTabOrder(m_ilk, m_son);
    setTabOrder(m_son, m_once);
    setTabOrder(m_once, m_oncekiIlk);
    setTabOrder(m_oncekiIlk, m_oncekiSon);
    setTabOrder(m_oncekiSon, m_ogrGoster);
    setTabOrder(m_ogrGoster, m_ogrenci);
    setTabOrder(m_ogrenci, m_ogrIsaret);
    setTabOrder(m_ogrIsaret, m_aktar);
    setTabOrder(m_aktar, m_cikis);

    for (QLineEdit* k : {m_ilk, m_son})
        k->installEventFilter(this);

    connect(m_okulGoster, &QPushButton::clicked, this, &Frm_IseGirisCikisOgrenciSecimi::SinifVeAlanDalYukle);
    connect(m_ogrGoster, &QPushButton::clicked, this, &Frm_IseGirisCikisOgrenciSecimi::OgrencileriListele);
    connect(m_aktar, &QPushButton::clicked, this, &Frm_IseGirisCikisOgrenciSecimi::SecilenOgrencileriAktar);
    connect(m_cikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sinifIsaret, &QPushButton::clicked, this, &Frm_IseGirisCikisOgrenciSecimi::CmdSinifIsaret_Click);
    connect(m_alanIsaret, &QPushButton::clicked, this, &Frm_IseGirisCikisOgrenciSecimi::CmdAlanIsaret_Click);
    connect(m_ogrIsaret, &QPushButton::clicked, this, &Frm_IseGirisCikisOgrenciSecimi::CmdOgrIsaret_Click);
    connect(m_once, &QCheckBox::toggled, this, &Frm_IseGirisCikisOgrenciSecimi::onceDegisti);
    connect(m_ogrenci, &grid::SpreadGrid::headerClicked, this, &Frm_IseGirisCikisOgrenciSecimi::OgrenciListesiniSirala);
    // Classes, branches and students belong to the school row they were loaded for, so they are
    // dropped when the row changes. Moving between columns of the same row keeps them.
    connect(m_kurum, &grid::SpreadGrid::leaveCell, this, [this](int eskiSatir, int, int yeniSatir, int) {
        if (yeniSatir != eskiSatir)
            listeleriBosalt();
    });

    Form_Load();
}

// Sets the starting state. A failed school load is reported and the dialog still opens, with an
// empty school list.
void Frm_IseGirisCikisOgrenciSecimi::Form_Load()
{
    m_tur = GecerliSecimTuru();
    m_tescil0722->setChecked(true);
    m_tescil4243->setChecked(true);
    turMetinleri();
    m_sinifDurumu = m_alanDurumu = m_ogrDurumu = false;
    // Called directly because toggled is not emitted for a box that is unticked from the start;
    // without it the earlier date fields would begin enabled.
    onceDegisti();
    try {
        OkullariYukle();
    } catch (const std::exception& e) {
        hataGoster(e);
    }
    // Repeated here for the failure case: when OkulListesi throws, OkullariYukle does not reach
    // its own call.
    listeleriBosalt();
    FormuOrtala(this);
}

// Changes the kind after Form_Load has chosen one. Only "G", with surrounding blanks ignored,
// means entry; any other text, also an empty one or "g", means exit.
void Frm_IseGirisCikisOgrenciSecimi::setIslemTuru(const QString& tur)
{
    const SecimTuru yeni = tur.trimmed() == u"G" ? SecimTuru::Giris : SecimTuru::Cikis;
    if (yeni == m_tur)
        return;
    m_tur = yeni;
    turMetinleri();
    // The listed students were selected by the conditions of the other kind, and their date column
    // now has another heading, so they must be listed again.
    m_ogrenci->setMaxRows(0);
}

void Frm_IseGirisCikisOgrenciSecimi::turMetinleri()
{
    const bool giris = m_tur == SecimTuru::Giris;
    m_tarihCercevesi->setTitle(giris ? QStringLiteral("İşe Başlama Tarihi Aralığı")
                                     : QStringLiteral("İşten Ayrılış Tarihi Aralığı"));
    m_once->setText(giris ? QStringLiteral("Daha Önce İşe Giriş Bildirgesi Verilenleri De Göster.")
                          : QStringLiteral("Daha Önce İşten Ayrılış Bildirgesi Verilenleri De Göster."));
    // Row 0 is the heading row of the grid.
    m_ogrenci->setText(0, kolon::IsTarihi, giris ? QStringLiteral("İşe Başlama Tarihi")
                                                 : QStringLiteral("İşten Ayrılış Tarihi"));
}

// Fills the school list and moves to the school of the session, or to the first row when that
// school is not listed. The grid is emptied before the read, so a throw leaves no old rows.
void Frm_IseGirisCikisOgrenciSecimi::OkullariYukle()
{
    m_kurum->setMaxRows(0);
    const QList<OkulSatiri> okullar = OkulListesi();
    m_kurum->setMaxRows(static_cast<int>(okullar.size()));
    int r = 1;
    int kendi = 0;
    for (const OkulSatiri& o : okullar) {
        m_kurum->setText(r, 1, o.okulNo);
        m_kurum->setText(r, 2, o.okulAdi);
        m_kurum->setText(r, 3, o.dersYili);
        // Compared as numbers, so "0750" matches "750". The first match wins, since kendi stays 0
        // only until a row is found.
        if (kendi == 0 && o.okulNo.toInt() == oturum().gOkulNo.toInt())
            kendi = r;
        ++r;
    }
    if (m_kurum->maxRows() > 0)
        m_kurum->goToCell(kendi > 0 ? kendi : 1, 1);
    listeleriBosalt();
}

void Frm_IseGirisCikisOgrenciSecimi::listeleriBosalt()
{
    m_sinif->setMaxRows(0);
    m_alanDal->setMaxRows(0);
    m_ogrenci->setMaxRows(0);
}

// School number of the current row, or empty text when no valid row is active, as with an empty
// list; the callers then return without a message.
QString Frm_IseGirisCikisOgrenciSecimi::seciliOkul() const
{
    const int r = m_kurum->activeRow();
    if (r < 1 || r > m_kurum->maxRows())
        return QString();
    return m_kurum->text(r, 1);
}

// Loads the classes and branches of the current school, all marked. The grids are touched only
// after the read has succeeded, so a missing database or an error leaves their contents as they
// were.
void Frm_IseGirisCikisOgrenciSecimi::SinifVeAlanDalYukle()
{
    const QString okul = seciliOkul();
    if (okul.isEmpty())
        return;
    if (!QFileInfo::exists(OkulVeritabaniYolu(okul))) {
        ui::messageBox(VeritabaniYokMesaji(okul), ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        return;
    }
    OkulBilgileri bilgi;
    try {
        // Lives inside the try block, so it is destroyed before the catch handler opens its
        // message box.
        ui::BusyCursor kum;
        bilgi = SiniflarVeAlanDallar(okul);
    } catch (const std::exception& e) {
        hataGoster(e);
        return;
    }
    m_sinif->setMaxRows(static_cast<int>(bilgi.siniflar.size()));
    for (int r = 1; r <= m_sinif->maxRows(); ++r) {
        m_sinif->setText(r, 1, QStringLiteral("1"));
        m_sinif->setText(r, 2, bilgi.siniflar.at(r - 1));
    }
    m_alanDal->setMaxRows(static_cast<int>(bilgi.alanDallar.size()));
    for (int r = 1; r <= m_alanDal->maxRows(); ++r) {
        m_alanDal->setText(r, 1, QStringLiteral("1"));
        m_alanDal->setText(r, 2, bilgi.alanDallar.at(r - 1).first);
        m_alanDal->setText(r, 3, bilgi.alanDallar.at(r - 1).second);
    }
    // The new rows are all marked, so the next click on either button has to unmark; flags and
    // captions must be reset together.
    m_sinifDurumu = m_alanDurumu = false;
    m_sinifIsaret->setText(kIsaretsiz);
    m_alanIsaret->setText(kIsaretsiz);
}

// Writes the same mark to all rows and flips the button. durum is the value the next click writes:
// with false the rows get "0", the caption becomes kIsaretli and durum true; the following click
// writes "1" and restores kIsaretsiz.
void Frm_IseGirisCikisOgrenciSecimi::isaretDegistir(grid::SpreadGrid* g, QPushButton* dugme, bool& durum)
{
    // Without rows the flag must not flip, or the first click after a load would do the opposite
    // of its caption.
    if (g->maxRows() == 0)
        return;
    for (int r = 1; r <= g->maxRows(); ++r)
        g->setText(r, 1, durum ? QStringLiteral("1") : QStringLiteral("0"));
    dugme->setText(durum ? kIsaretsiz : kIsaretli);
    durum = !durum;
}

void Frm_IseGirisCikisOgrenciSecimi::CmdSinifIsaret_Click()
{
    isaretDegistir(m_sinif, m_sinifIsaret, m_sinifDurumu);
}

void Frm_IseGirisCikisOgrenciSecimi::CmdAlanIsaret_Click()
{
    isaretDegistir(m_alanDal, m_alanIsaret, m_alanDurumu);
}

void Frm_IseGirisCikisOgrenciSecimi::CmdOgrIsaret_Click()
{
    isaretDegistir(m_ogrenci, m_ogrIsaret, m_ogrDurumu);
}

void Frm_IseGirisCikisOgrenciSecimi::onceDegisti()
{
    const bool acik = m_once->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_oncekiIlk, m_oncekiSon, m_oncekiIlkEtiket, m_oncekiSonEtiket})
        w->setEnabled(acik);
}

// Collects the conditions from the widgets at the moment of the call. No marked class or branch
// gives an empty list, and the dates are passed as unchecked box texts.
SecimKosullari Frm_IseGirisCikisOgrenciSecimi::kosullar() const
{
    SecimKosullari k;
    k.tur = m_tur;
    for (int r = 1; r <= m_sinif->maxRows(); ++r)
        if (m_sinif->text(r, 1) == u"1")
            k.siniflar << m_sinif->text(r, 2).trimmed();
    for (int r = 1; r <= m_alanDal->maxRows(); ++r)
        if (m_alanDal->text(r, 1) == u"1")
            k.alanDallar.push_back({m_alanDal->text(r, 2).trimmed(), m_alanDal->text(r, 3).trimmed()});
    k.tescil0722 = m_tescil0722->isChecked();
    k.tescil4243 = m_tescil4243->isChecked();
    k.ilkTarih = m_ilk->text();
    k.sonTarih = m_son->text();
    // The earlier date range below is copied even when this is off and its boxes are disabled, so
    // the reader of the conditions has to look at this flag first.
    k.oncekiler = m_once->isChecked();
    k.oncekiIlk = m_oncekiIlk->text();
    k.oncekiSon = m_oncekiSon->text();
    return k;
}

// Asks the questions that DenetimSorulari raises for the present conditions, one at a time. The
// first answer other than Yes stops the listing and skips the rest; with no questions the result
// is true.
bool Frm_IseGirisCikisOgrenciSecimi::OgrenciSecimKosullariniDenetle()
{
    for (const auto& soru : DenetimSorulari(kosullar()))
        if (ui::messageBox(SoruMetni(soru), ui::Buttons::YesNo, ui::Icon::Question, kBaslik, 2) != ui::Answer::Yes)
            return false;
    return true;
}

void Frm_IseGirisCikisOgrenciSecimi::OgrencileriListele()
{
    if (!OgrenciSecimKosullariniDenetle())
        return;
    const QString okul = seciliOkul();
    if (okul.isEmpty())
        return;
    if (!QFileInfo::exists(OkulVeritabaniYolu(okul))) {
        ui::messageBox(VeritabaniYokMesaji(okul), ui::Buttons::Ok, ui::Icon::Critical, kBaslik);
        return;
    }
    QList<QStringList> satirlar;
    try {
        ui::BusyCursor kum;
        // The qualifier is needed: inside this class the plain name finds the member function of
        // the same name.
        satirlar = eskisecim::OgrencileriListele(okul, kosullar());
    } catch (const std::exception& e) {
        hataGoster(e);
        return;
    }
    izgarayaYaz(*m_ogrenci, satirlar);
    if (m_ogrenci->maxRows() > 0)
        m_ogrenci->goToCell(1, kolon::Numara);
    else
        ui::messageBox(QStringLiteral("Verilen Koşullara Uygun Öğrenci Bulunamadı!"), ui::Buttons::Ok,
                       ui::Icon::Information, kBaslik);
}

// Sorts a copy of the rows and writes it back. The copy includes column 1, so each mark moves with
// its student.
void Frm_IseGirisCikisOgrenciSecimi::OgrenciListesiniSirala(int baslik)
{
    QList<QStringList> satirlar = izgaraSatirlari(*m_ogrenci);
    Sirala(satirlar, baslik);
    izgarayaYaz(*m_ogrenci, satirlar);
}

// Hands the marked students over and closes the dialog with accept(), but only when at least one
// was transferred; otherwise it stays open for another try.
void Frm_IseGirisCikisOgrenciSecimi::SecilenOgrencileriAktar()
{
    QWidget* eski = eskiPencere(this);
    // The target is found by type and object name, so renaming the grid in the older window would
    // break the transfer.
    grid::SpreadGrid* hedef = eski ? eski->findChild<grid::SpreadGrid*>(QStringLiteral("SpOgrenci")) : nullptr;
    if (!hedef) {
        ui::messageBox(QStringLiteral("Öğrencilerin Aktarılacağı Bildirge Ekranı Açık Değil."), ui::Buttons::Ok,
                       ui::Icon::Critical, kBaslik);
        return;
    }
    const QList<AktarimSatiri> aktarilacak = AktarilacakSatirlar(izgaraSatirlari(*m_ogrenci));
    // Runs before the empty check, so the target grid is also handed an empty selection.
    ListeyeYaz(*hedef, aktarilacak);
    if (aktarilacak.isEmpty()) {
        ui::messageBox(QStringLiteral("Öğrenci Seçimi Yapılmadığı İçin Önceki Ekrana Öğrenci Bilgisi Aktarılamadı!"),
                       ui::Buttons::Ok, ui::Icon::Information, kBaslik);
        return;
    }
    accept();
}

// Moves the focus between the two main date boxes, the only widgets the filter is installed on:
// Down or Enter goes from first to last date and on to the list button, Up goes back.
bool Frm_IseGirisCikisOgrenciSecimi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        const bool ileri = tus == Qt::Key_Down || tus == Qt::Key_Return || tus == Qt::Key_Enter;
        if (nesne == m_ilk && ileri) {
            m_son->setFocus();
            // Returning true consumes the key, so Enter does not travel on to the dialog, where it
            // could press a default button.
            return true;
        }
        if (nesne == m_son && ileri) {
            m_ogrGoster->setFocus();
            return true;
        }
        if (nesne == m_son && tus == Qt::Key_Up) {
            m_ilk->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace nuvri
