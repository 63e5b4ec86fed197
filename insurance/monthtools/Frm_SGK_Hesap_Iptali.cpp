// The SGK calculation cancellation window.
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/monthtools/SgkHesapIptali.h"
#include "insurance/statustools/PencereParcalari.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvri {

namespace {

// Builds an empty grid with one column per heading. Row 0 holds the headings and columns count
// from 1, hence basliklar[k - 1]. The first column is always the check box that the window reads
// as the row's mark; the rest are display only.
grid::SpreadGrid* izgara(QWidget* sahip, const char* ad, const QStringList& basliklar)
{
    auto* g = new grid::SpreadGrid(sahip);
    g->setObjectName(QString::fromUtf8(ad));
    g->setMaxCols(static_cast<int>(basliklar.size()));
    g->setMaxRows(0);
    for (int k = 1; k <= basliklar.size(); ++k) {
        g->setText(0, k, basliklar[k - 1]);
        g->setColumnType(k, k == 1 ? grid::CellType::Check : grid::CellType::Static);
    }
    SpreadRenkleri(*g);
    return g;
}

} // namespace

Frm_SGK_Hesap_Iptali::Frm_SGK_Hesap_Iptali(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_SGK_Hesap_Iptali"));
    setWindowTitle(QStringLiteral(" ÖĞRENCİ SGK HESABI İPTAL ETME"));

    // The grids are created before the mark buttons because isaretCifti is handed the grid it
    // works on.
    m_siniflar = izgara(this, "SPR_SINIF", {QString(), QStringLiteral("SINIF")});
    m_ogrenciler = izgara(this, "SPR_OGRENCI",
                          {QString(), QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"),
                           QStringLiteral("Adı Soyadı"), QStringLiteral("Sınıfı"),
                           QStringLiteral("SGK Gün"), QStringLiteral("Prime Esas Kazanç")});
    // Each pair marks or unmarks every row and brings its partner to the front.
    QStackedWidget* sinifCifti =
        sgkaraclari::isaretCifti(this, QStringLiteral("picSelect1"), QStringLiteral("picDeselect1"), m_siniflar);
    QStackedWidget* ogrenciCifti =
        sgkaraclari::isaretCifti(this, QStringLiteral("picSelect5"), QStringLiteral("picDeselect5"), m_ogrenciler);
    // A fixed size keeps each stacked pair as small as its button; the stretch after it in the row
    // takes up the free width.
    for (QStackedWidget* cift : {sinifCifti, ogrenciCifti})
        cift->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ayYil = new QLabel(this);
    m_ayYil->setObjectName(QStringLiteral("LBL_AY_YIL"));
    QPushButton* aySec = DugmeOlustur(this, QStringLiteral("Ay Seç"), QStringLiteral("cmdAySec"));
    QPushButton* goster = DugmeOlustur(this, QStringLiteral("Öğrencileri Göster"), QStringLiteral("CMD_GOSTER"));
    QPushButton* kayit = DugmeOlustur(this, QStringLiteral("İşaretli Öğrencilerin SGK Hesabını İptal Et"),
                                      QStringLiteral("CMD_KAYIT"));
    QPushButton* cikis = DugmeOlustur(this, QStringLiteral("Ç&ıkış (Esc)"), QStringLiteral("CMD_CIKIS"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    auto* solDugmeler = new QHBoxLayout;
    solDugmeler->addWidget(sinifCifti);
    solDugmeler->addStretch();
    sol->addLayout(solDugmeler);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    auto* sagDugmeler = new QHBoxLayout;
    sagDugmeler->addWidget(ogrenciCifti);
    sagDugmeler->addStretch();
    sag->addLayout(sagDugmeler);
    auto* izgaralar = new QHBoxLayout;
    // The stretch factors 1 and 4 give the class list about a fifth of the width and the student
    // list, with its seven columns, the rest.
    izgaralar->addLayout(sol, 1);
    izgaralar->addLayout(sag, 4);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_ayYil);
    dugmeler->addWidget(aySec);
    dugmeler->addStretch();
    dugmeler->addWidget(goster);
    dugmeler->addWidget(kayit);
    dugmeler->addWidget(cikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(izgaralar, 1);
    duzen->addLayout(dugmeler);
    resize(980, 560);

    // The buttons only call the public methods, so calling a method directly does the same as a
    // click. The exit button goes to reject() and not to a plain close, because that is where the
    // databases are closed.
    connect(aySec, &QPushButton::clicked, this, [this] { cmdAySec_Click(); });
    connect(goster, &QPushButton::clicked, this, [this] { SinifOgrencileriniGoster(); });
    connect(kayit, &QPushButton::clicked, this, [this] { SGKHesabiIptalEt(); });
    connect(cikis, &QPushButton::clicked, this, &Frm_SGK_Hesap_Iptali::reject);

    // Must come before SiniflariYukle, which reads the student database. Its counterpart is
    // VeritabaniKapat in reject().
    VeritabaniAc();
    FormuEkranaOrtala(this);
    SiniflariYukle();
    ayEtiketi();
}

void Frm_SGK_Hesap_Iptali::ayEtiketi()
{
    // The month is taken from the session and not kept in the window, so the label has to be
    // written again whenever the session's month may have changed.
    const OturumBilgisi& o = oturum();
    m_ayYil->setText(QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi));
}

void Frm_SGK_Hesap_Iptali::SiniflariYukle()
{
    // Going to 0 rows first drops the old rows together with their marks before the new list is
    // written.
    m_siniflar->setMaxRows(0);
    // The nuvri:: prefix is needed: inside the class the plain name means this method, which would
    // call itself instead of the function that reads the classes.
    const QStringList siniflar = nuvri::SiniflariYukle();
    m_siniflar->setMaxRows(static_cast<int>(siniflar.size()));
    for (int r = 1; r <= siniflar.size(); ++r) {
        m_siniflar->setText(r, 1, QStringLiteral("0"));
        m_siniflar->setText(r, 2, siniflar[r - 1]);
    }
}

void Frm_SGK_Hesap_Iptali::SinifOgrencileriniGoster()
{
    ui::BusyCursor bekle;
    // Collects the classes whose check cell holds "1". With none marked the list stays empty, and
    // SinifOgrencileriniOku then returns the students of all classes.
    QStringList secili;
    for (int r = 1; r <= m_siniflar->maxRows(); ++r)
        if (m_siniflar->text(r, 1).trimmed() == QStringLiteral("1"))
            secili.append(m_siniflar->text(r, 2));
    // Declared outside the try block so that it is still empty after a failed read; the grid below
    // is then cleared and shows no students of an earlier listing.
    IptalListesi liste;
    try {
        liste = SinifOgrencileriniOku(secili);
    } catch (const db::Error& e) {
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi: ") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
    }
    m_ogrenciler->setMaxRows(0);
    m_ogrenciler->setMaxRows(static_cast<int>(liste.ogrenciler.size()));
    int r = 0;
    for (const IptalOgrenciSatiri& s : liste.ogrenciler) {
        ++r;
        // The order must match the headings given in the constructor. SGKHesabiIptalEt reads the
        // mark from column 1 and the TC number from column 3, so moving either cell means changing
        // that method too. Each row starts unmarked.
        const QStringList hucreler{QStringLiteral("0"), s.ogrNo, s.tcKimlikNo, s.adSoyad, s.sinif,
                                   QString::number(s.sgkGunu), TutarFormatlaBos(s.aylikUcret)};
        for (int k = 1; k <= hucreler.size(); ++k)
            m_ogrenciler->setText(r, k, hucreler[k - 1]);
    }
}

void Frm_SGK_Hesap_Iptali::cmdAySec_Click()
{
    AySec(this);
    const OturumBilgisi& o = oturum();
    const DonemAyTablosu& t = donemAyTablosu();
    // Written first as the fallback, year and month name with a space between. If the month is in
    // the month table, the label is replaced by the table's own year and name with a slash. The
    // check also comes first because gIslemAySirasi is used as an index into that table.
    ayEtiketi();
    if (AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)))
        m_ayYil->setText(QString::number(t.gYilKodu[o.gIslemAySirasi]) + u'/'
                         + t.gAyAdi[o.gIslemAySirasi]);
    // The list and its marks stay; the cancellation takes the month chosen here.
}

void Frm_SGK_Hesap_Iptali::SGKHesabiIptalEt()
{
    // With no students listed there is nothing to cancel, so the user is not asked for a
    // confirmation.
    if (m_ogrenciler->maxRows() == 0)
        return;
    // Only the TC numbers go on to the deletion; the figures shown in the row play no part in it.
    QStringList tcler;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        if (m_ogrenciler->text(r, 1).trimmed() == QStringLiteral("1"))
            tcler.append(m_ogrenciler->text(r, 3).trimmed());
    // Year and month are read from the session at this moment, not remembered from the listing. If
    // March was listed and April chosen afterwards, the marked students' April rows are deleted.
    // The write right, the question and the lock check are left to the function called here.
    const OturumBilgisi& o = oturum();
    nuvri::SGKHesabiIptalEt(o.gYazmaHakki, o.gIslemYili, o.gIslemAyi, tcler);
}

// Every way out (the button, Esc, the title bar) closes the databases the window opened.
void Frm_SGK_Hesap_Iptali::reject()
{
    // QDialog sends Esc and the title bar's close button through reject(), so this one override
    // covers them along with the exit button.
    VeritabaniKapat();
    QDialog::reject();
}

} // namespace nuvri
