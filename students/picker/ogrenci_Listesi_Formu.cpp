// The student picker and its marked copy.
#include "students/picker/ogrenci_Listesi_Formu.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/pickers/OgrenciSecimi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "students/picker/OgrenciListesi.h"
#include "students/records/OgrenciKaydi.h"
#include "students/records/ogrenci_bilgi_kayit.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// The menu item whose rights decide who may look at a student's record.
const QString kOgrenciKayitMenusu = QStringLiteral("Öğrenci Bilgisi Kayıt");

}  // namespace

// The plain picker: with yedek false it gets the TC filter, whole-row mode and the seventh column,
// and kolon() returns field numbers unchanged.
ogrenci_Listesi_Formu::ogrenci_Listesi_Formu(QWidget* parent) : ogrenci_Listesi_Formu(parent, false) {}

// Building the dialog also runs the first listing, so the database is read and seciliOgrenci() is
// cleared before the window is shown. m_yedek has to be set before kur(), which picks the columns
// by it, and kur() has to run before Goster(), which reads the order buttons and fills the grid.
ogrenci_Listesi_Formu::ogrenci_Listesi_Formu(QWidget* parent, bool yedek) : QDialog(parent), m_yedek(yedek)
{
    setObjectName(yedek ? QStringLiteral("ogrenci_Listesi_Formu_yedek") : QStringLiteral("ogrenci_Listesi_Formu"));
    setWindowTitle(QCoreApplication::applicationName());
    kur();
    Goster();
}

void ogrenci_Listesi_Formu::kur()
{
    auto* baslik = new QLabel(m_yedek ? QStringLiteral("Öğrenciler") : QStringLiteral("Öğrenci Listesi"), this);
    QFont yazi = baslik->font();
    yazi.setBold(true);
    yazi.setPointSizeF(yazi.pointSizeF() * 1.3);
    baslik->setFont(yazi);
    baslik->setAlignment(Qt::AlignCenter);

    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* s = new QHBoxLayout(siralama);
    const QString secenekler[] = {QStringLiteral("Öğrenci Numarası'na Göre"), QStringLiteral("Adına Göre"),
                                  QStringLiteral("Soyadına Göre"), QStringLiteral("Sınıf'a Göre")};
    // The index ties three things together: the caption, the object name Op_i and the
    // OgrenciSiralama value that Goster() casts i back to. Button 2, for example, is "Soyadına
    // Göre" and becomes OgrenciSiralama::Soyad, so captions and enum values must keep the same
    // order.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(secenekler[i], siralama);
        r->setObjectName(QStringLiteral("Op_%1").arg(i));
        s->addWidget(r);
        m_siralama.at(static_cast<size_t>(i)) = r;
    }
    // Radio buttons with one parent exclude each other, so from here on exactly one order is
    // checked.
    m_siralama[0]->setChecked(true);

    auto* sinirlar = new QHBoxLayout;
    m_baslangic = new QLineEdit(this);
    m_baslangic->setObjectName(QStringLiteral("Baslangic"));
    m_bitis = new QLineEdit(this);
    m_bitis->setObjectName(QStringLiteral("Bitis"));
    sinirlar->addWidget(new QLabel(QStringLiteral(" Başlangıç"), this));
    sinirlar->addWidget(m_baslangic);
    sinirlar->addWidget(new QLabel(QStringLiteral(" Bitiş"), this));
    sinirlar->addWidget(m_bitis);
    // In the copy m_tcAra stays null; TcFiltrele() and the header handler test for that.
    if (!m_yedek) {
        m_tcAra = new QLineEdit(this);
        m_tcAra->setObjectName(QStringLiteral("txt_personelara"));
        // Only digits reach the filter.
        m_tcAra->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_tcAra));
        sinirlar->addWidget(new QLabel(QStringLiteral("TC ARA"), this));
        sinirlar->addWidget(m_tcAra);
        connect(m_tcAra, &QLineEdit::textChanged, this, &ogrenci_Listesi_Formu::TcFiltrele);
    }
    auto* goster = new QPushButton(QStringLiteral("&Göster"), this);
    goster->setObjectName(QStringLiteral("Command1"));
    sinirlar->addWidget(goster);

    // The headings follow the cells of OgrenciListeSatiri: field n is hucreler[n - 1]. The TC
    // number, field 7, is added for the plain picker only.
    QStringList basliklar{QStringLiteral("Numara"),         QStringLiteral("İşyeri"), QStringLiteral("Öğrenci Adı"),
                          QStringLiteral("Öğrenci Soyadı"), QStringLiteral("Sınıfı"), QStringLiteral("Yaşı")};
    QList<double> genislikler{12, 30, 16, 18, 8, 6};
    // Headings and widths are parallel lists, so whatever is added to one must be added to the
    // other at the same end.
    if (m_yedek) {
        basliklar.prepend(QStringLiteral("Seç"));
        genislikler.prepend(4);
    } else {
        basliklar << QStringLiteral("Kimlik No");
        genislikler << 14;
    }
    m_izgara = SutunluListeIzgarasi(this, QStringLiteral("vaSpread1"), basliklar, genislikler, m_yedek);
    m_izgara->setRowMode(!m_yedek);

    auto* dugmeler = new QHBoxLayout;
    // Kept so that the copy's constructor can put its own button into this row through
    // dugmeDuzeni().
    m_dugmeler = dugmeler;
    dugmeler->addStretch();
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), this);
    tamam->setObjectName(QStringLiteral("Command3"));
    auto* iptal = new QPushButton(QStringLiteral("İ&ptal (Esc)"), this);
    iptal->setObjectName(QStringLiteral("Command6"));
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addWidget(siralama);
    duzen->addLayout(sinirlar);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(940, 600);

    connect(goster, &QPushButton::clicked, this, &ogrenci_Listesi_Formu::Goster);
    // Tamam() is virtual, so the button, Enter and the double-click all reach the copy's version
    // when the copy is open.
    connect(tamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(iptal, &QPushButton::clicked, this, &ogrenci_Listesi_Formu::Iptal);
    connect(m_izgara, &grid::SpreadGrid::enterPressed, this, [this] { Tamam(); });
    // The table counts rows from 0 and the grid from 1, hence satir + 1. A double-click on a row
    // without a student number does nothing.
    connect(m_izgara->table(), &QTableWidget::cellDoubleClicked, this, [this](int satir) {
        if (!m_izgara->text(satir + 1, kolon(1)).trimmed().isEmpty())
            Tamam();
    });
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this, [this](int k) {
        // The columns of the student's fields sort; the TC number does not.
        if (k < 1 || k > 6)
            return;
        // Sorting changes which student stands on which row, so the filter runs again afterwards
        // and decides each row's visibility from the TC number now in it.
        m_izgara->sortByColumn(k, true);
        if (m_tcAra)
            TcFiltrele();
    });
}

void ogrenci_Listesi_Formu::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // Centred on the first showing only; a later one leaves the window where the user moved it.
    if (!m_ortalandi) {
        m_ortalandi = true;
        FormuOrtala(this);
    }
}

void ogrenci_Listesi_Formu::Goster()
{
    // The old choice goes before anything is read, so a cancelled dialog or a failed reading
    // leaves callers with no student rather than the previous one.
    seciliOgrenci().temizle();
    m_izgara->setMaxRows(0);
    OgrenciSiralama siralama = OgrenciSiralama::Numara;
    for (int i = 0; i < 4; ++i)
        if (m_siralama.at(static_cast<size_t>(i))->isChecked())
            siralama = static_cast<OgrenciSiralama>(i);
    std::vector<OgrenciListeSatiri> satirlar;
    try {
        // Opening the databases stands inside the try, so a db::Error from it ends like one from
        // the reading: satirlar stays empty and so does the grid.
        VeritabaniAcikTut();
        ui::BusyCursor kum;
        satirlar = OgrenciListesiniOku(siralama, m_baslangic->text(), m_bitis->text());
    } catch (const db::Error&) {
        // A list that cannot be read stays empty; nothing can be chosen from it.
    }
    m_izgara->setMaxRows(static_cast<int>(satirlar.size()));
    for (int s = 0; s < static_cast<int>(satirlar.size()); ++s) {
        const QStringList& h = satirlar.at(static_cast<size_t>(s)).hucreler;
        // The copy leaves out the TC number. kolon() moves the rest one column right: the first
        // name is field 3, read from h[2] and written to column 3 in the picker and column 4 in
        // the copy. A missing cell comes out of value() as empty text.
        const int alanSayisi = m_yedek ? 6 : 7;
        for (int alan = 1; alan <= alanSayisi; ++alan)
            m_izgara->setText(s + 1, kolon(alan), h.value(alan - 1));
        if (m_yedek)
            m_izgara->setText(s + 1, 1, QStringLiteral("0"));
    }
    // A filled list starts with a current row, so "&Tamam" has a student to take without a click
    // first.
    if (m_izgara->maxRows() > 0)
        m_izgara->goToCell(1, 1);
}

void ogrenci_Listesi_Formu::TcFiltrele()
{
    if (!m_tcAra)
        return;
    const QString filtre = m_tcAra->text();
    int ilkGorunen = 0;
    for (int s = 1; s <= m_izgara->maxRows(); ++s) {
        // Column 7 is used without kolon() because the filter exists only in the plain picker,
        // where field and column numbers are the same.
        const bool gorunur = TcFiltresindenGecer(m_izgara->text(s, 7), filtre);
        m_izgara->setRowHidden(s, !gorunur);
        if (gorunur && ilkGorunen == 0)
            ilkGorunen = s;
    }
    // The row "&Tamam" takes is always one the user can see.
    const int aktif = m_izgara->activeRow();
    // When no row passes the filter, the current row stays where it was, hidden, and Tamam() then
    // takes no student.
    if ((aktif < 1 || m_izgara->isRowHidden(aktif)) && ilkGorunen > 0)
        m_izgara->goToCell(ilkGorunen, 1);
}

// The dialog is accepted even when there is no usable row; seciliOgrenci() is then left as it was,
// empty since the last Goster(). Callers must therefore test the number and not only the dialog's
// result.
void ogrenci_Listesi_Formu::Tamam()
{
    const int satir = m_izgara->activeRow();
    if (satir >= 1 && satir <= m_izgara->maxRows() && !m_izgara->isRowHidden(satir)) {
        SeciliOgrenci& secili = seciliOgrenci();
        // The number as stored: callers find the student by it, padded or trimmed.
        secili.gSeciliOgrNo = NullTrim(m_izgara->text(satir, 1));
        secili.gSeciliOgrAdi = NullTrim(m_izgara->text(satir, 3));
        secili.gSeciliOgrSoyadi = NullTrim(m_izgara->text(satir, 4));
    }
    accept();
}

void ogrenci_Listesi_Formu::Iptal()
{
    // The base class is named on purpose in the call below: reject() is overridden to call
    // Iptal(), so a plain reject() here would recurse without end.
    m_izgara->setMaxRows(0);
    QDialog::reject();
}

// QDialog sends Esc and the window's close button here, so they end the same way as the cancel
// button.
void ogrenci_Listesi_Formu::reject()
{
    Iptal();
}

// --- the copy ------------------------------------------------------------------------------------

ogrenci_Listesi_Formu_yedek::ogrenci_Listesi_Formu_yedek(QWidget* parent) : ogrenci_Listesi_Formu(parent, true)
{
    m_tumu = new QPushButton(QStringLiteral("&Tümü İşaretli"), this);
    m_tumu->setObjectName(QStringLiteral("Command2"));
    // Position 0 lies before the stretch, which puts this button at the left edge and leaves the
    // other two at the right.
    dugmeDuzeni()->insertWidget(0, m_tumu);
    connect(m_tumu, &QPushButton::clicked, this, &ogrenci_Listesi_Formu_yedek::TumunuIsaretle);
}

void ogrenci_Listesi_Formu_yedek::TumunuIsaretle()
{
    grid::SpreadGrid& g = *vaSpread1();
    if (g.maxRows() == 0)
        return;
    // The caption is the only record of what the next press does. The first press finds "&Tümü
    // İşaretli", writes "1" in every row and sets "Tümü İş&aretsiz"; the next finds that text and
    // writes "0". The text compared here must stay identical to the one set below.
    const bool isaretle = m_tumu->text().trimmed() != QStringLiteral("Tümü İş&aretsiz");
    for (int s = 1; s <= g.maxRows(); ++s)
        g.setText(s, 1, isaretle ? QStringLiteral("1") : QStringLiteral("0"));
    m_tumu->setText(isaretle ? QStringLiteral("Tümü İş&aretsiz") : QStringLiteral("Tümü İş&aretli  "));
}

int ogrenci_Listesi_Formu_yedek::gosterilecekSatir() const
{
    const grid::SpreadGrid& g = *vaSpread1();
    // With rows 3 and 5 marked the answer is 3, wherever the current row is; the other marks have
    // no effect.
    for (int s = 1; s <= g.maxRows(); ++s)
        if (g.text(s, 1).trimmed() == QLatin1String("1"))
            return s;
    const int aktif = g.activeRow();
    return aktif >= 1 && aktif <= g.maxRows() ? aktif : 0;
}

void ogrenci_Listesi_Formu_yedek::Tamam()
{
    // The texts are taken from the grid before accept() closes the list. This version does not
    // fill seciliOgrenci().
    const int satir = gosterilecekSatir();
    const grid::SpreadGrid& g = *vaSpread1();
    // The record window is given the list's own parent, because the list is already closed when it
    // opens.
    QWidget* sahip = parentWidget();
    const QString numara = satir > 0 ? g.text(satir, kolon(1)).trimmed() : QString();
    const QString adi = satir > 0 ? g.text(satir, kolon(3)).trimmed() : QString();
    const QString soyadi = satir > 0 ? g.text(satir, kolon(4)).trimmed() : QString();
    accept();
    if (numara.isEmpty())
        return;
    OturumBilgisi& o = oturum();
    // Rights that cannot be read count as missing: the same message appears and the record stays
    // closed.
    try {
        if (!HakOku(ogrenciDb(), o.gKullaniciAdi, kOgrenciKayitMenusu).giris) {
            GirisHakkiYokMesaji();
            return;
        }
    } catch (const db::Error&) {
        GirisHakkiYokMesaji();
        return;
    }
    // The student is shown for reading: whoever opened this list may not change students here.
    const bool yazma = o.gYazmaHakki;
    // The right is a session-wide flag, so it is switched off only while the record window exists.
    // The inner block destroys that window before the flag is put back.
    o.gYazmaHakki = false;
    {
        ogrenci_bilgi_kayit kayit(sahip);
        // The boxes are found by object name, so these three names must match those in the record
        // window.
        kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_numarasi"))->setText(numara);
        kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_adi"))->setText(adi);
        kayit.findChild<QLineEdit*>(QStringLiteral("wogrenci_soyadi"))->setText(soyadi);
        QString anahtar = numara;
        kayit.OgrencileriGoster(anahtar);
        kayit.exec();
    }
    o.gYazmaHakki = yazma;
    // The record window closes the shared databases on its way out; the list under it reads on.
    VeritabaniAcikTut();
}

}  // namespace nuvri
