// The Form 3 department-board minutes window.
#include "workplaces/official/zumre_tutanagi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/SystemHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "platform/grid/SpreadGrid.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/forms/FormYardimcilari.h"
#include "workplaces/official/ResmiFormParcalari.h"
#include "workplaces/official/ResmiFormRaporlari.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

namespace cift_sutunu {
// The pair grid holds each pair three times: joined as "field/branch" in column 3, the only one
// the user sees, and split into its two halves in the hidden columns 4 and 5. The joined text is
// the key handed to the query and to the printed minutes.
inline constexpr int Cift = 3;
inline constexpr int Alan = 4;
inline constexpr int Dal = 5;
} // namespace cift_sutunu

// A tick grid with its select and clear pictures above it.
QWidget* resimliIzgara(QWidget* ust, grid::SpreadGrid* izgara, IsaretResimCifti* resimler)
{
    // Only the grid gets a stretch factor, so extra height goes to its rows and the pictures keep
    // their own height. Adding both to the layout also makes kutu their parent.
    auto* kutu = new QWidget(ust);
    auto* d = new QVBoxLayout(kutu);
    d->setContentsMargins(0, 0, 0, 0);
    d->addWidget(resimler);
    d->addWidget(izgara, 1);
    return kutu;
}

} // namespace

zumre_tutanagi::zumre_tutanagi(QWidget* parent)
    : BelgePenceresi(QStringLiteral("zumre_tutanagi"), parent)
{
    // The widgets are all built and connected before ac() runs, and the grids are filled from the
    // database last, because the fill code writes into grids that must already exist.
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslikEtiketi(
        QStringLiteral("Öğrencilerin İşletmelere Yerleştirilmelerine Ait Zümre Tutanağı")));

    m_isletmeler = IsaretIzgarasi(this, QStringLiteral("v2"),
                                  {QString(), QStringLiteral("İŞLETME ADI")}, {4, 30});
    m_ciftler =
        IsaretIzgarasi(this, QStringLiteral("v3"),
                       {QString(), QString(), QStringLiteral("ALAN / DAL"), QString(), QString()},
                       {4, 2, 30, 2, 2});
    for (int c : {2, cift_sutunu::Alan, cift_sutunu::Dal})
        m_ciftler->setColHidden(c, true);
    m_ogrenciler = OgrenciIzgarasi(this, QStringLiteral("v1"));
    EnterIleSatirEklensin(*m_ogrenciler);
    // The print copy has the same columns as the student grid but stays hidden and is in no
    // layout. ListeAl fills it and DevamEt hands it to the report.
    m_baski = OgrenciIzgarasi(this, QStringLiteral("v11"));
    m_baski->hide();

    auto* ust = new QHBoxLayout;
    ust->addWidget(resimliIzgara(this, m_isletmeler,
                                 new IsaretResimCifti(*m_isletmeler, QStringLiteral("picSelect1"),
                                                      QStringLiteral("picDeselect1"), this)),
                   2);
    ust->addWidget(resimliIzgara(this, m_ciftler,
                                 new IsaretResimCifti(*m_ciftler, QStringLiteral("picSelect"),
                                                      QStringLiteral("picDeselect"), this)),
                   2);
    auto* secenekler = new QVBoxLayout;
    auto* siralama = new QGroupBox(QStringLiteral("Sıralama"), this);
    auto* siraDuzeni = new QVBoxLayout(siralama);
    // The two arrays run in parallel, and their index is also the index in m_siralar that
    // SiraSutunlari tests, so the order of names, captions and tests must change together.
    const char* const siraAdlari[] = {"op1", "op2", "op3", "op4"};
    const char* const siraBasliklari[] = {"No", "Adı", "Soyadı", "Alan/Dal"};
    for (int i = 0; i < 4; ++i) {
        m_siralar[i] = new QRadioButton(QString::fromUtf8(siraBasliklari[i]), siralama);
        m_siralar[i]->setObjectName(QString::fromLatin1(siraAdlari[i]));
        siraDuzeni->addWidget(m_siralar[i]);
        // The clicked signal comes from the user only. Calling setChecked from code, as below and
        // in the "İşletme Baz" handler, does not sort.
        connect(m_siralar[i], &QRadioButton::clicked, this, &zumre_tutanagi::Sirala);
    }
    m_siralar[0]->setChecked(true);
    m_isletmeBaz = new QCheckBox(QStringLiteral("İşletme Baz"), siralama);
    m_isletmeBaz->setObjectName(QStringLiteral("isletbaz"));
    siraDuzeni->addWidget(m_isletmeBaz);
    secenekler->addWidget(siralama);
    m_ayrilan = ayrilanSecenegi();
    secenekler->addWidget(m_ayrilan);
    QPushButton* goster = dugme(QStringLiteral("Command2"), QStringLiteral("&Öğrenci Göster"));
    secenekler->addWidget(goster);
    secenekler->addStretch();
    ust->addLayout(secenekler, 1);
    ana->addLayout(ust, 2);

    m_ogrenciResimleri = new IsaretResimCifti(*m_ogrenciler, QStringLiteral("picSelect2"),
                                              QStringLiteral("picDeselect2"), this);
    ana->addWidget(resimliIzgara(this, m_ogrenciler, m_ogrenciResimleri), 3);

    m_baskiPaneli = GizliPanel(this, QStringLiteral("Frame3"));
    auto* panel = new QHBoxLayout(m_baskiPaneli);
    auto* kutular = new QFormLayout;
    m_tarih = tarihKutusu(QStringLiteral("wtarih"));
    m_koordinator = new QLineEdit(m_baskiPaneli);
    m_koordinator->setObjectName(QStringLiteral("wkoord_yardimci"));
    m_alanSefi = new QLineEdit(m_baskiPaneli);
    m_alanSefi->setObjectName(QStringLiteral("bolum_sefi"));
    kutular->addRow(QStringLiteral(" Tarih"), m_tarih);
    kutular->addRow(QStringLiteral(" Koordinatör Md. Yrd."), m_koordinator);
    kutular->addRow(QStringLiteral(" Alan Şefi"), m_alanSefi);
    auto* zumre = new QGroupBox(QStringLiteral(" ZÜMRE ÖĞRETMENLERİ "), m_baskiPaneli);
    auto* zumreDuzeni = new QFormLayout(zumre);
    for (int i = 0; i < 3; ++i) {
        m_ogretmenler[i] = new QLineEdit(zumre);
        m_ogretmenler[i]->setObjectName(QStringLiteral("meslek_alan_ogrt%1").arg(i + 1));
        zumreDuzeni->addRow(i == 0 ? QStringLiteral(" Meslek Alan Öğretmenleri") : QString(),
                            m_ogretmenler[i]);
    }
    panel->addLayout(kutular, 1);
    panel->addWidget(zumre, 1);
    auto* panelDugmeleri = new QVBoxLayout;
    QPushButton* devamEt = dugme(QStringLiteral("Command3"), QStringLiteral("&Devam Et"));
    QPushButton* iptal = dugme(QStringLiteral("Command4"), QStringLiteral("&İptal"));
    panelDugmeleri->addWidget(devamEt);
    panelDugmeleri->addWidget(iptal);
    panelDugmeleri->addStretch();
    panel->addLayout(panelDugmeleri);
    ana->addWidget(m_baskiPaneli);
    // The boxes are linked in reading order, each to the one after it: six boxes give five links,
    // and the last has no successor.
    auto* zincir = new TusZinciri(this);
    const QList<QWidget*> sira{m_tarih,          m_koordinator,    m_alanSefi,
                               m_ogretmenler[0], m_ogretmenler[1], m_ogretmenler[2]};
    for (int i = 0; i + 1 < sira.size(); ++i)
        zincir->ileri(sira[i], sira[i + 1]);

    auto* alt = new QHBoxLayout;
    alt->addStretch();
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    alt->addWidget(listeAl);
    alt->addWidget(cikisDugmesi(QStringLiteral("Command1")));
    ana->addLayout(alt);
    resize(960, 680);

    connect(goster, &QPushButton::clicked, this, &zumre_tutanagi::OgrenciGoster);
    // Ticking or unticking the box also moves the order to "Adı". setChecked raises no clicked
    // signal, so Sirala has to be called here, and by then the box already has its new state for
    // SiraSutunlari to read.
    connect(m_isletmeBaz, &QCheckBox::clicked, this, [this] {
        m_siralar[1]->setChecked(true);
        Sirala();
    });
    connect(listeAl, &QPushButton::clicked, this, &zumre_tutanagi::ListeAl);
    connect(devamEt, &QPushButton::clicked, this, &zumre_tutanagi::DevamEt);
    connect(iptal, &QPushButton::clicked, m_baskiPaneli, &QWidget::hide);

    ac();
    FormuEkranaOrtala(this);
    // The deputy head's name is only a starting value from the settings. DevamEt prints whatever
    // the box holds at that moment.
    m_koordinator->setText(kurumAyarlari().gKoordMudur);
    isaretIzgarasiniDoldur(*m_isletmeler, [] { return IsletmeAdlari(); });
    oku([this] {
        const QStringList ciftler = AlanDalCiftleri();
        IsaretIzgarasiDoldur(*m_ciftler, ciftler, cift_sutunu::Cift);
        // Grid rows count from 1 and the list from 0, so row 1 takes ciftler[0]. This relies on
        // the fill above having put the pairs in list order.
        for (int satir = 1; satir <= ciftler.size(); ++satir) {
            const QString& c = ciftler[satir - 1];
            // Only the first slash splits: "Bilişim/Web" has it at index 7, giving "Bilişim" and
            // "Web". Without a slash indexOf returns -1, and left(-1) and mid(0) both give the
            // whole text.
            const qsizetype ayrac = c.indexOf(QLatin1Char('/'));
            m_ciftler->setText(satir, cift_sutunu::Alan, c.left(ayrac));
            m_ciftler->setText(satir, cift_sutunu::Dal, c.mid(ayrac + 1));
        }
    });
}

bool zumre_tutanagi::baskiPaneliAcik() const
{
    // isHidden reports the panel's own state. isVisible would also be false whenever the window
    // itself is not on screen.
    return !m_baskiPaneli->isHidden();
}

void zumre_tutanagi::OgrenciGoster()
{
    // Emptied before the tick check, so that with nothing ticked the grid ends up empty instead of
    // keeping the previous students.
    m_ogrenciler->setMaxRows(0);
    const QStringList isletmeler = IsaretliAnahtarlar(*m_isletmeler, 2);
    const QStringList ciftler = IsaretliAnahtarlar(*m_ciftler, cift_sutunu::Cift);
    // Ticks in one of the two grids are enough; the query is skipped only when both lists are
    // empty.
    if (isletmeler.isEmpty() && ciftler.isEmpty())
        return;
    ImlecBekle();
    oku([&] {
        // The cells land in columns 1 to 8 by position, so their order must agree with
        // ogrenci_sutunu. The leading "1" is the tick, and the sixth cell is left empty, which
        // SiraSutunlari counts on.
        for (const ZumreOgrencisi& o :
             ZumreOgrencileri(isletmeler, ciftler, m_ayrilan->isChecked()))
            SatirEkle(*m_ogrenciler, {QStringLiteral("1"), o.numara, o.adi, o.soyadi, o.sinif,
                                      QString(), o.alanDal, o.isletme});
    });
    ImlecNormal();
    // The rows were ticked by writing cells and not through the pictures, so the pictures have to
    // be told the state.
    m_ogrenciResimleri->eslestir(QStringLiteral("1"));
}

QList<int> zumre_tutanagi::SiraSutunlari() const
{
    namespace s = ogrenci_sutunu;
    const int no = s::Numara, ad = s::Adi, soyad = s::Soyadi, alan = s::AlanDal;
    // Column 6 is written empty by OgrenciGoster, so as first key it leaves those rows tied and
    // the chosen option decides. With "İşletme Baz" the workplace groups them first: for "Adı" the
    // keys are then workplace, name, surname, field/branch, number.
    QList<int> anahtarlar{m_isletmeBaz->isChecked() ? s::Isyeri : 6};
    if (m_siralar[1]->isChecked())
        anahtarlar << ad << soyad << alan << no;
    else if (m_siralar[2]->isChecked())
        anahtarlar << soyad << ad << alan << no;
    else if (m_siralar[3]->isChecked())
        anahtarlar << alan << ad << soyad << no;
    else
        anahtarlar << no << ad << soyad << alan;
    return anahtarlar;
}

void zumre_tutanagi::Sirala()
{
    // Only the visible grid is sorted. A sort made after ListeAl reaches the printed minutes only
    // once ListeAl copies the rows again.
    IzgarayiSirala(*m_ogrenciler, SiraSutunlari());
}

void zumre_tutanagi::ListeAl()
{
    // Emptied first, or a second click would add the same students again.
    m_baski->setMaxRows(0);
    for (const int satir : IsaretliSatirlar(*m_ogrenciler)) {
        // The tick is replaced by an empty first cell, which keeps every other value under its own
        // column number in the copy.
        QStringList hucreler{QString()};
        for (int c = 2; c <= ogrenci_sutunu::Standart; ++c)
            hucreler << m_ogrenciler->text(satir, c);
        SatirEkle(*m_baski, hucreler);
    }
    // The copy is renewed even by the click that closes the panel.
    PaneliGosterGizle(m_baskiPaneli);
}

void zumre_tutanagi::DevamEt()
{
    // The field/branch text goes into the minutes only when exactly one pair is ticked; with none
    // or several it is left empty. The ticks are read now, not when the students were listed.
    const QList<int> ciftler = IsaretliSatirlar(*m_ciftler);
    Act_Zumre_Tutanagi::Kutular kutular{
        m_tarih->text(),
        m_koordinator->text(),
        m_alanSefi->text(),
        {m_ogretmenler[0]->text(), m_ogretmenler[1]->text(), m_ogretmenler[2]->text()},
        ciftler.size() == 1 ? m_ciftler->text(ciftler.front(), cift_sutunu::Cift) : QString()};
    // The report reads the print copy, so ticks and sorting changed since ListeAl have no effect,
    // while the text boxes count as they stand now.
    Act_Zumre_Tutanagi isleyici(*m_baski, kutular);
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("Act_Zumre_Tutanagi"), isleyici,
                  QStringLiteral("ISLETMELEREGONDERILEN_OGRENCILER"), this);
    m_baskiPaneli->hide();
}

} // namespace nuvri
