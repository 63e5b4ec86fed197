/*
 * Lists students who share a number in a six-column grid, four columns of stored values and two of
 * new ones, and passes the grid's rows to the save or the print preview. The constructor builds
 * the grid, opens the databases and runs the first school-number scan. Both scan buttons end in
 * one method that remembers the kind of scan for the later print. The grid is the only store of
 * the rows, so the save reads the cells back, typed changes included.
 */
#include "eokul/aktarim/Frm_CiftOlanNumaralar.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "eokul/aktarim/AR_CiftOlanNumaralar.h"
#include "eokul/aktarim/CiftNumaralar.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

QLabel* grupBasligi(QWidget* ust, const QString& metin)
{
    auto* l = new QLabel(metin, ust);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::StyledPanel);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

Frm_CiftOlanNumaralar::Frm_CiftOlanNumaralar(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_CiftOlanNumaralar"));
    setWindowTitle(QStringLiteral("Öğrenci Numarası ve T.C. Kimlik Numarası Kontrolü"));

    // One width per column, in the order of the headings below. The last two headings repeat the
    // third and fourth, so only the group strip above tells old values from new.
    const QList<double> genislikler{22, 22, 12, 14, 12, 14};
    m_izgara = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCI"),
        {QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("Öğrenci No"),
         QStringLiteral("T.C. Kimlik No"), QStringLiteral("Öğrenci No"),
         QStringLiteral("T.C. Kimlik No")},
        genislikler);
    m_izgara->setColumnType(5, grid::CellType::Text);
    m_izgara->setColumnType(6, grid::CellType::Text);

    auto* goster = DugmeOlustur(this, QStringLiteral("NUMARASI AYNI OLAN ÖĞRENCİLERİ TARA"), QStringLiteral("goster"));
    auto* gosterTC = DugmeOlustur(this, QStringLiteral("T.CKİMLİK NO AYNI OLAN ÖĞRENCİLERİ TARA"),
                                  QStringLiteral("gosterTC"));
    auto* kaydet = DugmeOlustur(this, QStringLiteral("KAYIT"), QStringLiteral("kaydet"));
    auto* yazdir = DugmeOlustur(this, QStringLiteral("YAZDIR"), QStringLiteral("Yazdir"));
    auto* cikis = DugmeOlustur(this, QStringLiteral("ÇIKIŞ"), QStringLiteral("cikis"));

    // The two group headings stand over the old four and the new two columns, following
    // them as they are resized or scrolled.
    m_gruplar = new QWidget(this);
    // The strip has no layout of its own, as its labels are placed by setGeometry, so nothing else
    // would give it a height: one line of text plus 8 pixels.
    m_gruplar->setFixedHeight(QFontMetrics(font()).height() + 8);
    m_eski = grupBasligi(m_gruplar, QStringLiteral("Eski Bilgiler"));
    m_yeni = grupBasligi(m_gruplar, QStringLiteral("Yeni Bilgiler"));
    // The headings follow the table inside the grid. Without one nothing is connected, and
    // gruplariYerlestir returns early for the same reason.
    if (auto* tablo = m_izgara->findChild<QTableWidget*>()) {
        connect(tablo->horizontalHeader(), &QHeaderView::sectionResized, this,
                &Frm_CiftOlanNumaralar::gruplariYerlestir);
        connect(tablo->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &Frm_CiftOlanNumaralar::gruplariYerlestir);
    }

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(goster);
    dugmeler->addWidget(gosterTC);
    dugmeler->addStretch();
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(yazdir);
    dugmeler->addWidget(cikis);

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(m_gruplar);
    duzen->addWidget(m_izgara, 1);
    duzen->addLayout(dugmeler);
    resize(860, 560);

    connect(goster, &QPushButton::clicked, this, &Frm_CiftOlanNumaralar::Goster_Click);
    connect(gosterTC, &QPushButton::clicked, this, &Frm_CiftOlanNumaralar::gosterTC_Click);
    connect(kaydet, &QPushButton::clicked, this, &Frm_CiftOlanNumaralar::kaydet_Click);
    connect(yazdir, &QPushButton::clicked, this, &Frm_CiftOlanNumaralar::Yazdir_Click);
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);

    FormuOrtala(this);
    // Has to come before the scan, which reads through ogrenciDb().
    VeritabaniAc();
    Goster_Click();
}

// Grid columns count from 1 and header sections from 0, hence the "- 1" in both lambdas. Section
// positions already include the scroll offset. If the table's viewport starts 30 pixels into the
// strip and the first four columns are 100 wide each, the old heading spans 30 to 430; scrolled by
// 50 it spans -20 to 380, still 400 wide, and the strip clips the part left of 0.
void Frm_CiftOlanNumaralar::gruplariYerlestir()
{
    auto* tablo = m_izgara->findChild<QTableWidget*>();
    if (!tablo)
        return;
    QHeaderView* baslik = tablo->horizontalHeader();
    // The left edge of a column and the right edge of another, in the group strip.
    auto sol = [&](int sutun) {
        // mapTo needs an ancestor of the viewport, so the point is mapped to the dialog, which
        // holds both grid and strip, and the strip's own x is then taken off.
        return tablo->viewport()->mapTo(m_gruplar->parentWidget(),
                                        QPoint(baslik->sectionViewportPosition(sutun - 1), 0))
                   .x() -
               m_gruplar->x();
    };
    auto sag = [&](int sutun) { return sol(sutun) + baslik->sectionSize(sutun - 1); };
    const int h = m_gruplar->height();
    m_eski->setGeometry(sol(1), 0, sag(4) - sol(1), h);
    m_yeni->setGeometry(sol(5), 0, sag(6) - sol(5), h);
}

void Frm_CiftOlanNumaralar::resizeEvent(QResizeEvent* olay)
{
    // A window resize need not change a column width or the scroll value, so the header and scroll
    // bar signals alone would not cover it.
    QDialog::resizeEvent(olay);
    gruplariYerlestir();
}

void Frm_CiftOlanNumaralar::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The first scan ran in the constructor, before the window was shown and laid out, so the
    // headings get their first real place here.
    gruplariYerlestir();
}

void Frm_CiftOlanNumaralar::doldur(const std::vector<eokul::CiftNumaraSatiri>& satirlar)
{
    m_izgara->setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const eokul::CiftNumaraSatiri& s = satirlar[size_t(r - 1)];
        // This order is the grid's column order; kaydet_Click reads the cells back in the same
        // one, so the two must change together.
        const QStringList metinler{s.adi, s.soyadi, s.eskiNo, s.eskiTc, s.yeniNo, s.yeniTc};
        for (int c = 1; c <= 6; ++c)
            m_izgara->setText(r, c, metinler.at(c - 1));
    }
}

void Frm_CiftOlanNumaralar::Goster_Click()
{
    tara(0);
}

void Frm_CiftOlanNumaralar::gosterTC_Click()
{
    tara(1);
}

// The kind is stored and the old rows are dropped before the query runs. A scan that throws
// therefore leaves an empty grid, not the rows of the other kind under the new one.
void Frm_CiftOlanNumaralar::tara(int tur)
{
    m_taramaTuru = tur;
    m_izgara->setMaxRows(0);
    // The new number is typed in the school-number scan only.
    m_izgara->setLocked(-1, 5, tur != 0);
    ui::BusyCursor kum;
    try {
        doldur(tur == 0 ? eokul::NumarasiAyniOlanlar(ogrenciDb())
                        : eokul::TcKimlikNoAyniOlanlar(ogrenciDb()));
    } catch (const db::Error& e) {
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("tara"), true);
    }
}

void Frm_CiftOlanNumaralar::kaydet_Click()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    std::vector<eokul::CiftNumaraSatiri> satirlar;
    // Every row goes to the save, changed or not; the save compares old with new. A row with 125
    // as old number and 990000001 as new is a change, one with equal values is not. Trimming keeps
    // a stray typed space from counting as one. The braces fill CiftNumaraSatiri by position.
    for (int r = 1; r <= m_izgara->maxRows(); ++r)
        satirlar.push_back({m_izgara->text(r, 1).trimmed(), m_izgara->text(r, 2).trimmed(),
                            m_izgara->text(r, 3).trimmed(), m_izgara->text(r, 4).trimmed(),
                            m_izgara->text(r, 5).trimmed(), m_izgara->text(r, 6).trimmed()});
    // Declared outside the inner block so that the busy cursor ends before a message box can open.
    eokul::CiftNumaraKayitSonucu sonuc;
    {
        ui::BusyCursor kum;
        sonuc = eokul::CiftNumaralariKaydet(ogrenciDb(), satirlar);
    }
    // The save reports failure as text, without a database code, so 0 is passed. Its transaction
    // wrote nothing in that case, which the added sentence tells the clerk.
    if (!sonuc.hata.isEmpty())
        GenelHataMesaji(0, sonuc.hata + QStringLiteral("\n\nHiçbir değişiklik kaydedilmedi."),
                        QStringLiteral("kaydet_Click"), true);
}

void Frm_CiftOlanNumaralar::Yazdir_Click()
{
    AR_CiftOlanNumaralar isleyici;
    // Set before the preview call, since the handler is a local that lives only for this method.
    // The value is that of the last scan started.
    isleyici.TARAMA_TURU = m_taramaTuru;
    AltiSutunluListeyiOnizle(isleyici, AR_CiftOlanNumaralar::raporAdi(), this);
}

} // namespace nuvri
