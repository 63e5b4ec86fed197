/*
 * Lets the clerk choose a folder, school, year and term of the open-high-school program, lists
 * that term's students in a grid and saves the ticked ones into the year database. The choices
 * depend on each other from left to right: the folder gives the schools, and school and year
 * together give the file from which the terms are read. The lists are filled on focus and
 * selection events rather than all at once. The grid is also the store between showing and saving,
 * since the save reads the complete records back from its cells, hidden columns included.
 */
#include "imports/aciklise/Frm_AcikLisedenOgrenciAl.h"

#include "core/lib/ProgressHelpers.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/aciklise/AcikLiseAktarimi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/jet/JetKaynagi.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

const QString kSecimMesaji = QStringLiteral(" Lütfen okul , ders yılı ve dönem seçiniz ");
const QString kDosyaYokMesaji =
    QStringLiteral(" Seçtiğiniz yolda geçerli veritabanı dosyası bulunamadı ");

// Shows a message with an OK button alone; the dialog asks no questions through it.
void mesaj(const QString& metin, ui::Icon simge)
{
    ui::messageBox(metin, ui::Buttons::Ok, simge);
}

// Closes the databases however the button's work ends.
struct VeritabaniKapatici {
    // Declared right after VeritabaniAc in both button handlers, so each early return and each
    // exception from there on closes the databases too. It is destroyed last among the locals,
    // after the messages have been answered.
    ~VeritabaniKapatici() { VeritabaniKapat(); }
};

// Creates a combo box whose width follows the minimum length given here and not its longest entry,
// so that filling in a long school name later does not push the layout apart.
QComboBox* liste(QWidget* ust, const QString& ad)
{
    auto* l = new QComboBox(ust);
    l->setObjectName(ad);
    l->setMinimumContentsLength(12);
    l->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return l;
}

} // namespace

Frm_AcikLisedenOgrenciAl::Frm_AcikLisedenOgrenciAl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_AcikLisedenOgrenciAl"));
    setWindowTitle(QStringLiteral("Açık Liseden Öğrenci Aktarımı"));

    m_yol = new QLineEdit(this);
    m_yol->setObjectName(QStringLiteral("PathDir"));
    m_yol->setReadOnly(true);
    m_gozat = new QPushButton(QStringLiteral("&Gözat..."), this);
    m_gozat->setObjectName(QStringLiteral("CmdKlasor"));
    m_okul = liste(this, QStringLiteral("CmbOkul"));
    m_okul->setMinimumContentsLength(30);
    m_yil = liste(this, QStringLiteral("CmbDersYili"));
    m_donem = liste(this, QStringLiteral("CmbDonemler"));

    auto* secim = new QGridLayout;
    secim->addWidget(new QLabel(QStringLiteral("Açık Lise Programı Yolu"), this), 0, 0);
    secim->addWidget(m_yol, 0, 1, 1, 4);
    secim->addWidget(m_gozat, 0, 5);
    secim->addWidget(new QLabel(QStringLiteral("Okul Seçimi"), this), 1, 0);
    secim->addWidget(m_okul, 1, 1);
    secim->addWidget(new QLabel(QStringLiteral("Ders Yılı"), this), 1, 2);
    secim->addWidget(m_yil, 1, 3);
    secim->addWidget(new QLabel(QStringLiteral("Dönemler"), this), 1, 4);
    secim->addWidget(m_donem, 1, 5);
    secim->setColumnStretch(1, 1);

    auto* goster = new QPushButton(QStringLiteral("Göster"), this);
    goster->setObjectName(QStringLiteral("CmdAktar"));
    auto* kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("CmdKaydet"));
    auto* cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cikis->setObjectName(QStringLiteral("CmdCikis"));

    QStringList basliklar{QStringLiteral("Seç"),          QStringLiteral("Numarası"),
                          QStringLiteral("Adı"),          QStringLiteral("Soyadı"),
                          QStringLiteral("Tc Kimlik No"), QStringLiteral("Bölümü"),
                          QStringLiteral("Dalı"),         QStringLiteral("Sınıfı")};
    QList<double> genislikler{4, 10, 14, 14, 14, 24, 22, 9};
    m_ogrenciler =
        SutunluListeIzgarasi(this, QStringLiteral("SpAktarilan"), basliklar, genislikler, true);
    // The helper has made the eight titled columns; the grid is then widened to the full record of
    // 43. Columns 9 to 43 stay hidden but must exist, because AcikLiseOgrencileriKaydet reads them
    // back to store the student.
    m_ogrenciler->setMaxCols(aciklise::kSutunSayisi);
    for (int c = 9; c <= aciklise::kSutunSayisi; ++c)
        m_ogrenciler->setColHidden(c, true);
    // Student numbers are held as text; sorted as text, 10 would come before 9.
    m_ogrenciler->setColumnSortsAsNumber(2, true);
    // Tick all / untick all: two pictures in one place, a click shows the other one.
    m_secimler = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect"),
                                      QStringLiteral("picDeselect"), this);
    m_secimler->setFixedSize(m_secimler->sizeHint());
    // In the Tab order the pictures come before the grid.
    setTabOrder(m_secimler->kaldirResmi(), m_ogrenciler->table());
    m_aktarim = SutunluListeIzgarasi(this, QStringLiteral("SpAktarim"),
                                     {QStringLiteral("Aktarım Bilgisi")}, {60});
    m_sonuclar = SutunluListeIzgarasi(this, QStringLiteral("SpSonuclar"),
                                      {QStringLiteral("Hata Bilgisi")}, {60});

    m_aktarilan = new QLabel(QStringLiteral("0"), this);
    m_aktarilan->setObjectName(QStringLiteral("LblAktarilan"));
    m_hata = new QLabel(QStringLiteral("0"), this);
    m_hata->setObjectName(QStringLiteral("LblHata"));

    auto* ust = new QHBoxLayout;
    ust->addWidget(m_secimler);
    ust->addStretch();
    ust->addWidget(goster);
    ust->addWidget(kaydet);
    ust->addWidget(cikis);

    auto* sonuc = new QGridLayout;
    sonuc->addWidget(m_aktarim, 0, 0);
    sonuc->addWidget(m_sonuclar, 0, 1);
    auto* sayaclar = new QHBoxLayout;
    sayaclar->addWidget(new QLabel(QStringLiteral("Aktarılan Kayıt Sayısı        :"), this));
    sayaclar->addWidget(m_aktarilan);
    sayaclar->addSpacing(30);
    sayaclar->addWidget(new QLabel(QStringLiteral("Aktarılamayan Kayıt Sayısı :"), this));
    sayaclar->addWidget(m_hata);
    sayaclar->addStretch();

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(secim);
    duzen->addLayout(ust);
    duzen->addWidget(m_ogrenciler, 3);
    duzen->addLayout(sonuc, 1);
    duzen->addLayout(sayaclar);
    resize(980, 640);

    connect(m_gozat, &QPushButton::clicked, this, [this] {
        const QString klasor =
            ui::dialogs().folder(QStringLiteral("Açık Lise Programı Yolu"), m_yol->text());
        // An empty text means the folder dialog was cancelled, and the earlier path stays.
        if (!klasor.isEmpty())
            PathDir_Change(klasor);
    });
    connect(goster, &QPushButton::clicked, this,
            &Frm_AcikLisedenOgrenciAl::AcikLiseOgrencileriGoster);
    connect(kaydet, &QPushButton::clicked, this,
            &Frm_AcikLisedenOgrenciAl::AcikLiseOgrencileriKaydet);
    connect(cikis, &QPushButton::clicked, this, &QDialog::close);
    // activated comes only from a choice made by the user, so filling the lists from code does not
    // set off these two handlers.
    connect(m_yil, &QComboBox::activated, this, [this] { DonemListesiDoldur(); });
    connect(m_donem, &QComboBox::activated, this, [this] {
        if (m_donem->currentIndex() >= 0)
            AcikLiseOgrencileriGoster();
    });
    // The school list is filled when it gets the focus, and the terms are refreshed when the year
    // list loses it. eventFilter handles both.
    m_okul->installEventFilter(this);
    m_yil->installEventFilter(this);
    setTabOrder(m_gozat, m_okul);
    setTabOrder(m_okul, m_yil);
    setTabOrder(m_yil, m_donem);
    setTabOrder(m_donem, goster);
    FormuEkranaOrtala(this);
}

// Only looks on: the events are passed to the base class afterwards, so the combo boxes still
// handle their focus as usual.
bool Frm_AcikLisedenOgrenciAl::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == m_okul && olay->type() == QEvent::FocusIn)
        OkulListesiDoldur();
    else if (nesne == m_yil && olay->type() == QEvent::FocusOut)
        DonemListesiDoldur();
    return QDialog::eventFilter(nesne, olay);
}

// Notes the folder and the settings file that belongs to it. The lists are not touched here; the
// schools of the new folder appear when the school list next gets the focus.
void Frm_AcikLisedenOgrenciAl::PathDir_Change(const QString& klasor)
{
    m_yol->setText(klasor);
    m_sabitDosyasi = aciklise::AcikLiseSabitDosyasi(klasor);
}

// Runs at each focus of the school list, so the file is read again every time and the clerk's
// choice has to survive the refill. Before a folder is chosen only the years are filled in.
void Frm_AcikLisedenOgrenciAl::OkulListesiDoldur()
{
    QStringList okullar;
    if (!m_sabitDosyasi.isEmpty()) {
        try {
            okullar = aciklise::AcikLiseOkullari(m_sabitDosyasi);
        } catch (const std::exception&) {
            return; // an unreadable settings file leaves both lists as they were
        }
        const QString secili = m_okul->currentText();
        m_okul->clear();
        // The entries must stay in table order, because the position in this list becomes part of
        // the students' file path.
        m_okul->addItems(okullar);
        // The former school is looked up by name. If it is gone, indexOf gives -1 and max turns
        // that into 0, the first school; with an empty list there is no entry 0 and the selection
        // stays at -1.
        m_okul->setCurrentIndex(std::max<qsizetype>(0, okullar.indexOf(secili)));
    }
    if (m_yil->count() == 0) {
        m_yil->addItems(aciklise::AcikLiseDersYillari(QDate::currentDate().year()));
        // A combo box selects its first entry by itself when it is filled; this takes the
        // selection back, so that the year is a deliberate choice.
        m_yil->setCurrentIndex(-1);
    }
}

// Builds the path from the present selection, so it is valid only while school and year are both
// chosen. The first school (position 0) with 2000-2001 leads to Data/1/2000-2001/Ogrenci.Mdb below
// the folder.
QString Frm_AcikLisedenOgrenciAl::ogrenciDosyasi() const
{
    return aciklise::AcikLiseOgrenciDosyasi(m_yol->text(), m_okul->currentIndex(),
                                            m_yil->currentText());
}

// Refills the terms for the chosen school and year and leaves none selected, even if one was
// before. Without both choices the list stays as it is.
void Frm_AcikLisedenOgrenciAl::DonemListesiDoldur()
{
    if (m_okul->currentIndex() < 0 || m_yil->currentIndex() < 0)
        return;
    // Emptied before the file is looked for, so that terms of another year cannot remain on offer.
    // A missing file brings no message at this point, as the clerk may still be moving between the
    // lists; secimTamam reports it when a button is pressed.
    m_donem->clear();
    const QString dosya = ogrenciDosyasi();
    if (!QFileInfo(dosya).isFile())
        return;
    try {
        m_donem->addItems(aciklise::AcikLiseDonemleri(dosya));
    } catch (const jet::JetHatasi& h) {
        // The Jet reader's error carries its own text in mesaj(), which is shown here; other
        // exceptions fall back to what().
        mesaj(h.mesaj(), ui::Icon::Critical);
    } catch (const std::exception& e) {
        mesaj(QString::fromUtf8(e.what()), ui::Icon::Critical);
    }
    m_donem->setCurrentIndex(-1);
}

QToolButton* Frm_AcikLisedenOgrenciAl::picSelect() const
{
    return m_secimler->secResmi();
}

QToolButton* Frm_AcikLisedenOgrenciAl::picDeselect() const
{
    return m_secimler->kaldirResmi();
}

// Goes through the button's own click, so that a call from code has the same effect as the mouse,
// including the change of picture.
void Frm_AcikLisedenOgrenciAl::picSelect_Click()
{
    m_secimler->secResmi()->click();
}

void Frm_AcikLisedenOgrenciAl::picDeselect_Click()
{
    m_secimler->kaldirResmi()->click();
}

// Shared gate of both buttons, which shows the reason itself when it refuses. The indexes are
// tested before the path is built, because an unselected school (-1) would lead to folder 0.
bool Frm_AcikLisedenOgrenciAl::secimTamam()
{
    if (m_okul->currentIndex() < 0 || m_yil->currentIndex() < 0 || m_donem->currentIndex() < 0) {
        mesaj(kSecimMesaji, ui::Icon::Information);
        return false;
    }
    if (!QFileInfo(ogrenciDosyasi()).isFile()) {
        mesaj(kDosyaYokMesaji, ui::Icon::Critical);
        return false;
    }
    return true;
}

// Loads the chosen term into the grid and resets the outcome of the previous save. It serves the
// button as well as the choice of a term.
void Frm_AcikLisedenOgrenciAl::AcikLiseOgrencileriGoster()
{
    VeritabaniAc();
    VeritabaniKapatici kapat;
    if (!secimTamam())
        return;
    std::vector<QStringList> ogrenciler;
    // The students are read completely before anything is cleared, so after an error the grid
    // still shows the earlier list.
    try {
        ui::BusyCursor kum;
        ogrenciler = aciklise::AcikLiseOgrencileri(ogrenciDosyasi(), m_donem->currentText());
    } catch (const jet::JetHatasi& h) {
        mesaj(h.mesaj(), ui::Icon::Critical);
        return;
    } catch (const std::exception& e) {
        mesaj(QString::fromUtf8(e.what()), ui::Icon::Critical);
        return;
    }
    m_ogrenciler->setMaxRows(0);
    m_aktarim->setMaxRows(0);
    m_sonuclar->setMaxRows(0);
    m_aktarilan->setText(QStringLiteral("0"));
    m_hata->setText(QStringLiteral("0"));
    m_ogrenciler->setMaxRows(int(ogrenciler.size()));
    // The lists count from 0 and the grid from 1: column 2 takes value(1) and column 43 takes
    // value(42). Column 1, the tick, is passed over, and a record shorter than 43 texts leaves the
    // remaining cells empty.
    for (int r = 0; r < int(ogrenciler.size()); ++r) {
        for (int c = 2; c <= aciklise::kSutunSayisi; ++c)
            m_ogrenciler->setText(r + 1, c, ogrenciler[size_t(r)].value(c - 1));
    }
    m_secimler->eslestir(QStringLiteral("0"));
}

// Appends one coloured line at the end of a result grid and scrolls to it. Rows count from 1, so
// an empty grid gets its first line in row 1.
void Frm_AcikLisedenOgrenciAl::sonucSatiri(grid::SpreadGrid& g, const QString& metin,
                                           const QColor& renk)
{
    const int satir = g.maxRows() + 1;
    g.setMaxRows(satir);
    g.setText(satir, 1, metin);
    g.setCellBackColor(satir, 1, renk);
    g.table()->scrollToBottom();
}

// Hands the grid's rows to the import and shows what came of them. The students are taken from the
// cells and not read again from the source file, although secimTamam still insists that the file
// exists.
void Frm_AcikLisedenOgrenciAl::AcikLiseOgrencileriKaydet()
{
    VeritabaniAc();
    VeritabaniKapatici kapat;
    if (!secimTamam())
        return;
    // Asked after the selection check and before any row is collected, so a user without the right
    // to write never reaches the import.
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    std::vector<QStringList> satirlar;
    // All rows are collected with all 43 texts, ticked or not; the import picks out those with "1"
    // in the first text. Index 0 of each list is grid column 1, the layout that the import
    // expects.
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= aciklise::kSutunSayisi; ++c)
            s << m_ogrenciler->text(r, c);
        satirlar.push_back(s);
    }
    aciklise::KayitSonucu sonuc;
    try {
        // One transaction: the clerk's "İptal" stores nothing.
        UzunIslem islem(QStringLiteral("Öğrenciler aktarılıyor..."),
                        static_cast<int>(satirlar.size()));
        // The progress object lives only within the try block, so it is gone before any of the
        // messages below appears. Its adim gives the answer that the import takes as go on (true)
        // or stop (false). gOgrenciDb is available because VeritabaniAc ran at the top.
        sonuc = aciklise::AcikLiseOgrencileriKaydet(*acikVeritabanlari().gOgrenciDb, satirlar,
                                                    [&islem](int i, int) { return islem.adim(i); });
    } catch (const std::exception& e) {
        // An exception is turned into the same error text that the import uses for a row it could
        // not store, so both end in one message below.
        sonuc.hata = QString::fromUtf8(e.what());
    }
    if (sonuc.durduruldu) {
        mesaj(QStringLiteral("Aktarım durduruldu; hiçbir öğrenci aktarılmadı."), ui::Icon::Warning);
        return;
    }
    if (!sonuc.hata.isEmpty()) {
        mesaj(sonuc.hata, ui::Icon::Critical);
        return;
    }
    // Reached only when the import ran to its end. Lines are added below those of an earlier save
    // and stay until the next listing clears them.
    for (const aciklise::KayitSatiri& s : sonuc.aktarilanlar)
        sonucSatiri(*m_aktarim, s.metin, QColor(0, 255, 0));
    for (const aciklise::KayitSatiri& s : sonuc.hatalar)
        sonucSatiri(*m_sonuclar, s.metin, QColor(255, 0, 0));
    // The counters show this save alone, for example 12 added and 3 refused, whatever number of
    // lines the two grids hold by now.
    const int basarili = int(sonuc.aktarilanlar.size());
    const int reddedilen = int(sonuc.hatalar.size());
    m_aktarilan->setText(QString::number(basarili));
    m_hata->setText(QString::number(reddedilen));
    mesaj(QStringLiteral(" Aktarım işlemi sona ermiştir. \n Aktarılan kayıt sayısı = %1\n "
                         "Aktarılamayan kayıt sayısı = %2")
              .arg(basarili)
              .arg(reddedilen),
          ui::Icon::Information);
}

} // namespace nuvri
