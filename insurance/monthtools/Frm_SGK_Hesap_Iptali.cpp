// The SGK calculation cancellation window.
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/MoneyHelpers.h"
#include "core/pickers/FrmAySecimi.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/monthtools/SgkHesapIptali.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

QPushButton* dugme(QWidget* sahip, const char* ad, const QString& baslik)
{
    auto* d = new QPushButton(baslik, sahip);
    d->setObjectName(QString::fromUtf8(ad));
    d->setAutoDefault(false);
    return d;
}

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

    m_siniflar = izgara(this, "SPR_SINIF", {QString(), QStringLiteral("SINIF")});
    m_ogrenciler = izgara(this, "SPR_OGRENCI",
                          {QString(), QStringLiteral("Öğrenci No"), QStringLiteral("TC Kimlik No"),
                           QStringLiteral("Adı Soyadı"), QStringLiteral("Sınıfı"),
                           QStringLiteral("SGK Gün"), QStringLiteral("Prime Esas Kazanç")});
    QPushButton* sinifSec = dugme(this, "picSelect1", QStringLiteral("Tümünü İşaretle"));
    QPushButton* sinifBirak = dugme(this, "picDeselect1", QStringLiteral("İşaretleri Kaldır"));
    QPushButton* ogrenciSec = dugme(this, "picSelect5", QStringLiteral("Tümünü İşaretle"));
    QPushButton* ogrenciBirak = dugme(this, "picDeselect5", QStringLiteral("İşaretleri Kaldır"));
    m_ayYil = new QLabel(this);
    m_ayYil->setObjectName(QStringLiteral("LBL_AY_YIL"));
    QPushButton* aySec = dugme(this, "cmdAySec", QStringLiteral("Ay Seç"));
    QPushButton* goster = dugme(this, "CMD_GOSTER", QStringLiteral("Öğrencileri Göster"));
    QPushButton* kayit = dugme(this, "CMD_KAYIT", QStringLiteral("İşaretli Öğrencilerin SGK Hesabını İptal Et"));
    QPushButton* cikis = dugme(this, "CMD_CIKIS", QStringLiteral("Ç&ıkış (Esc)"));

    auto* sol = new QVBoxLayout;
    sol->addWidget(m_siniflar, 1);
    auto* solDugmeler = new QHBoxLayout;
    solDugmeler->addWidget(sinifSec);
    solDugmeler->addWidget(sinifBirak);
    sol->addLayout(solDugmeler);
    auto* sag = new QVBoxLayout;
    sag->addWidget(m_ogrenciler, 1);
    auto* sagDugmeler = new QHBoxLayout;
    sagDugmeler->addWidget(ogrenciSec);
    sagDugmeler->addWidget(ogrenciBirak);
    sagDugmeler->addStretch();
    sag->addLayout(sagDugmeler);
    auto* izgaralar = new QHBoxLayout;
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

    connect(sinifSec, &QPushButton::clicked, this, [this] { TumunuIsaretle(m_siniflar, true); });
    connect(sinifBirak, &QPushButton::clicked, this, [this] { TumunuIsaretle(m_siniflar, false); });
    connect(ogrenciSec, &QPushButton::clicked, this, [this] { TumunuIsaretle(m_ogrenciler, true); });
    connect(ogrenciBirak, &QPushButton::clicked, this, [this] { TumunuIsaretle(m_ogrenciler, false); });
    connect(aySec, &QPushButton::clicked, this, [this] { cmdAySec_Click(); });
    connect(goster, &QPushButton::clicked, this, [this] { SinifOgrencileriniGoster(); });
    connect(kayit, &QPushButton::clicked, this, [this] { SGKHesabiIptalEt(); });
    connect(cikis, &QPushButton::clicked, this, [this] {
        VeritabaniKapat();
        reject();
    });

    VeritabaniAc();
    FormuEkranaOrtala(this);
    SiniflariYukle();
    ayEtiketi();
}

void Frm_SGK_Hesap_Iptali::ayEtiketi()
{
    const OturumBilgisi& o = oturum();
    m_ayYil->setText(QString::number(o.gIslemYili) + u' ' + AyAdi(o.gIslemAyi));
}

void Frm_SGK_Hesap_Iptali::TumunuIsaretle(grid::SpreadGrid* izgara, bool isaret)
{
    for (int r = 1; r <= izgara->maxRows(); ++r)
        izgara->setText(r, 1, isaret ? QStringLiteral("1") : QStringLiteral("0"));
}

void Frm_SGK_Hesap_Iptali::SiniflariYukle()
{
    m_siniflar->setMaxRows(0);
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
    QStringList secili;
    for (int r = 1; r <= m_siniflar->maxRows(); ++r)
        if (m_siniflar->text(r, 1).trimmed() == QStringLiteral("1"))
            secili.append(m_siniflar->text(r, 2));
    IptalListesi liste;
    try {
        liste = SinifOgrencileriniOku(secili);
    } catch (const db::Error& e) {
        // Nothing is listed, so nothing can be cancelled for a month the user did not see.
        liste.yil = oturum().gIslemYili;
        liste.ay = oturum().gIslemAyi;
        ui::messageBox(QStringLiteral("Öğrenciler listelenemedi: ") + e.message(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
    }
    m_yil = liste.yil;
    m_ay = liste.ay;
    m_ogrenciler->setMaxRows(0);
    m_ogrenciler->setMaxRows(static_cast<int>(liste.ogrenciler.size()));
    int r = 0;
    for (const IptalOgrenciSatiri& s : liste.ogrenciler) {
        ++r;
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
    ayEtiketi();
    if (AyTablodaVarMi(o.gIslemYili, static_cast<qint16>(o.gIslemAyi)))
        m_ayYil->setText(QString::number(t.gYilKodu[o.gIslemAySirasi]) + u'/'
                         + t.gAyAdi[o.gIslemAySirasi]);
    // The figures and the marks belong to one month: never cancel a month the list did not show.
    SinifOgrencileriniGoster();
}

void Frm_SGK_Hesap_Iptali::SGKHesabiIptalEt()
{
    if (m_ogrenciler->maxRows() == 0)
        return;
    QStringList tcler;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        if (m_ogrenciler->text(r, 1).trimmed() == QStringLiteral("1"))
            tcler.append(m_ogrenciler->text(r, 3).trimmed());
    nuvri::SGKHesabiIptalEt(oturum().gYazmaHakki, m_yil, m_ay, tcler);
}

} // namespace nuvri
