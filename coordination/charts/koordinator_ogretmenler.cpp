// The windows of the teachers sent to workplaces.
#include "coordination/charts/koordinator_ogretmenler.h"

#include "coordination/charts/GorevliOgretmenler.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Runs one window in two variants, listing the teachers sent to workplaces either over a date
// range or for the working month. The public constructors differ only in the GorevModeli they pass
// to the protected one, which builds the common grid and print panel plus the controls of that
// model. IzgarayiDoldur fills the grid, from the constructor and again from the show button or
// AySec, and DevamEt passes the grid's rows on to the preview. The controls of the other model
// stay null, so code shared by both variants must test m_model before touching them.
QString baslik(GorevModeli model)
{
    return model == GorevModeli::Haftalik
               ? QStringLiteral("İşletmelerde Görevlendirilen Öğretmen Listesi (İşletme Günleri Haftalık Olarak "
                                "Kullanılan Yöntem İçin)")
               : QStringLiteral("İşletmelerde Görevlendirilen Öğretmen Listesi (İşletme Günleri Tarih Tarih Girilen "
                                "Yöntem İçin)");
}

}  // namespace

koordinator_ogretmenler::koordinator_ogretmenler(QWidget* parent)
    : koordinator_ogretmenler(parent, GorevModeli::Haftalik)
{
}

// A class of its own only to fix the dated model; all behaviour sits in the base class.
koordinator_ogretmenler_1::koordinator_ogretmenler_1(QWidget* parent)
    : koordinator_ogretmenler(parent, GorevModeli::Tarihli)
{
}

// The base class gets its name from the parameter and not from m_model, because base classes are
// initialised before members. The model does not change after this point.
koordinator_ogretmenler::koordinator_ogretmenler(QWidget* parent, GorevModeli model)
    : CizelgePenceresi(model == GorevModeli::Haftalik ? QStringLiteral("koordinator_ogretmenler")
                                                      : QStringLiteral("koordinator_ogretmenler_1"),
                       UygulamaBasligi(), parent),
      m_model(model)
{
    using namespace gorevliogretmen;
    QLabel* ust = baslikEtiketi(baslik(model));

    m_izgara = CizelgeIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("s"), QStringLiteral("Koordinatör Öğretmen Adı Soyadı"), QStringLiteral("Gittiği İşletme"),
         QStringLiteral("Adresi"), QStringLiteral("Görevli Olduğu Saat"), QStringLiteral("Gittiği Saat"),
         QStringLiteral("Toplam"), QStringLiteral("Eğitim Sorumlusu"), QStringLiteral("Öğrenci Ad Soyad"), QString(),
         QString(), QStringLiteral("öğretmen adı")},
        {3, 28, 40, 20, 16, 12, 14, 16, 16, 8, 8, 20}, true);
    // Columns the list does not fill stay out of sight.
    for (int k : {kAdres, kEgitimSorumlusu, kOgrenci, kAd, kSoyad, kOgretmenMetni})
        m_izgara->setColHidden(k, true);
    // Columns 1 to 9 can be sorted by a header click; 10 to 12 are ignored.
    connect(m_izgara, &grid::SpreadGrid::headerClicked, this, [this](int kolon) {
        if (kolon >= 1 && kolon <= 9)
            IzgarayiSirala(*m_izgara, {kolon, 1});
    });

    auto* secim = new QHBoxLayout;
    // Each branch creates the controls of one model only: the weekly one m_tarih1, m_tarih2 and
    // m_isaret, the dated one m_secilenAy and m_tumu.
    if (model == GorevModeli::Haftalik) {
        const QDate bugun = QDate::currentDate();
        m_tarih1 = TarihSecici(this, QStringLiteral("Tarih1"), QDate(bugun.year(), bugun.month(), 1));
        m_tarih2 = TarihSecici(this, QStringLiteral("Tarih2"),
                               QDate(bugun.year(), bugun.month(), AyGunSayisi(bugun.year(), static_cast<qint16>(bugun.month()))));
        QPushButton* goster = DugmeOlustur(this, QStringLiteral("Göster"), QStringLiteral("GOSTER"));
        connect(goster, &QPushButton::clicked, this, &koordinator_ogretmenler::IzgarayiDoldur);
        m_isaret = std::make_unique<IsaretCifti>(this, QStringLiteral("picSelect2"), QStringLiteral("picDeselect2"),
                                                 m_izgara);
        secim->addWidget(new QLabel(QStringLiteral(" Başlangıç Tarihi"), this));
        secim->addWidget(m_tarih1);
        secim->addWidget(new QLabel(QStringLiteral(" Bitiş Tarihi"), this));
        secim->addWidget(m_tarih2);
        secim->addWidget(goster);
        secim->addWidget(m_isaret->widget());
    } else {
        m_secilenAy = new QLabel(this);
        m_secilenAy->setObjectName(QStringLiteral("SECILEN_AY"));
        m_secilenAy->setFont(ust->font());
        // The working year and month of the session, as year, slash and month name. AySec rewrites
        // the label in the same form.
        m_secilenAy->setText(QStringLiteral("%1/%2").arg(oturum().gIslemYili).arg(AyAdi(oturum().gIslemAyi)));
        QPushButton* aySec = DugmeOlustur(this, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
        connect(aySec, &QPushButton::clicked, this, &koordinator_ogretmenler::AySec);
        m_tumu = DugmeOlustur(this, QStringLiteral("&Tümü İşaretli"), QStringLiteral("Command3"));
        connect(m_tumu, &QPushButton::clicked, this, &koordinator_ogretmenler::TumunuIsaretle);
        secim->addWidget(m_secilenAy);
        secim->addWidget(aySec);
        secim->addWidget(m_tumu);
    }
    secim->addStretch();

    QPushButton* liste = DugmeOlustur(this, QStringLiteral("&Liste Al"), QStringLiteral("devam"));
    connect(liste, &QPushButton::clicked, this, &koordinator_ogretmenler::ListeAl);
    secim->addWidget(liste);
    secim->addWidget(cikisDugmesi(QStringLiteral("Command1")));

    // Left out of the main layout; ListeAl brings it up through acKapa.
    m_baski = std::make_unique<BaskiPaneli>(this, QStringLiteral("Frame3"), QStringLiteral("Command4"),
                                            QStringLiteral("Command2"));
    m_baskiTarihi = m_baski->kutu(QStringLiteral(" Tarih"), QStringLiteral("Text1"), QString());
    m_yardimci =
        m_baski->kutu(QStringLiteral(" Koordinatör Md. Yard."), QStringLiteral("wkoord_yardimci"), kurumAyarlari().gKoordMudur);
    m_donem = m_baski->kutu(QStringLiteral(" Dönem"), QStringLiteral("wdonem"), QString());
    TarihKutusuEnter(m_baskiTarihi, m_baski->devam());
    connect(m_baski->devam(), &QPushButton::clicked, this, &koordinator_ogretmenler::DevamEt);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(ust);
    ana->addWidget(m_izgara, 1);
    ana->addLayout(secim);

    resize(1100, 640);
    FormuOrtala(this);
    // Has to come last: the fill uses the grid and, under the weekly model, the two pickers and
    // m_isaret.
    IzgarayiDoldur();
}

// The dated model takes year and month from the session and returns before the pickers, which do
// not exist there. The weekly model takes the range from the pickers and checks it against the
// school year before the query.
void koordinator_ogretmenler::IzgarayiDoldur()
{
    ui::BusyCursor kum;
    if (m_model == GorevModeli::Tarihli) {
        IzgarayaYaz(*m_izgara, TarihliGorevliOgretmenler(ogrenciDb(), oturum().gIslemYili, oturum().gIslemAyi));
        return;
    }
    // Another month's calendar would count the wrong days: a range outside the school year is
    // refused with the month it reaches.
    if (const std::optional<QDate> ay = OkulYiliDisindakiAy(m_tarih1->date(), m_tarih2->date())) {
        // Clearing the grid keeps DevamEt from printing the list of an earlier range.
        IzgarayaYaz(*m_izgara, {});
        AsgariUcretSirasiGerekli(ay->year(), static_cast<qint16>(ay->month()));
        return;
    }
    IzgarayaYaz(*m_izgara, HaftalikGorevliOgretmenler(ogrenciDb(), m_tarih1->date(), m_tarih2->date()));
    // m_isaret exists under the weekly model only, which is the only one to get this far.
    if (m_izgara->maxRows() > 0)
        m_isaret->kaldirmaOnde();
}

// The dialog's result is not looked at: the choice is read back from the session, so the list is
// also reloaded when the dialog is closed without a new one. The label uses gIslemAySirasi while
// IzgarayiDoldur uses gIslemYili and gIslemAyi, so the three must describe the same month.
void koordinator_ogretmenler::AySec()
{
    FrmAySecimi secici(this);
    secici.exec();
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& aylar = donemAyTablosu();
    // The month tables are indexed from 1 here. Clamping keeps the index within them: a position
    // of 0 becomes 1, and one beyond kAySayisi becomes kAySayisi.
    const auto p = static_cast<size_t>(std::clamp(o.gIslemAySirasi, 1, DonemAyTablosu::kAySayisi));
    m_secilenAy->setText(QStringLiteral("%1/%2").arg(aylar.gYilKodu[p]).arg(aylar.gAyAdi[p]));
    IzgarayiDoldur();
}

// The button's caption is the state of the toggle. The first click unticks all rows and sets "Tümü
// İş&aretli  "; the second finds that text, ticks all rows and sets "Tümü İş&aretsiz"; the third
// finds no match and unticks again. Changing a caption means changing the comparison too.
void koordinator_ogretmenler::TumunuIsaretle()
{
    // With no rows the click has no effect and does not use up the first-click rule.
    if (m_izgara->maxRows() == 0)
        return;
    bool isaretli = false;
    // The caption set in the constructor has its ampersand elsewhere and would not match, hence
    // the separate flag for the first click. Trimming removes the two trailing spaces of the
    // caption set below, and text() returns the ampersand as part of the string.
    if (!m_ilkTiklama)
        isaretli = m_tumu->text().trimmed() == u"Tümü İş&aretli";
    m_ilkTiklama = false;
    HepsiniIsaretle(*m_izgara, isaretli);
    m_tumu->setText(isaretli ? QStringLiteral("Tümü İş&aretsiz") : QStringLiteral("Tümü İş&aretli  "));
}

void koordinator_ogretmenler::ListeAl()
{
    m_baski->acKapa(2850, 3750);
}

// The model goes along with the rows because one handler serves both variants. Date, assistant and
// term are read from the panel at this moment, so edits made there count up to the click.
void koordinator_ogretmenler::DevamEt()
{
    Act_GorevliOgrt isleyici(IzgaraSatirlari(*m_izgara), m_model,
                             {m_baskiTarihi->text(), m_yardimci->text(), m_donem->text()});
    CizelgeOnizle(Act_GorevliOgrt::DuzenAdi(), isleyici, Act_GorevliOgrt::DisaAktarmaAdi(), this);
}

}  // namespace nuvri
