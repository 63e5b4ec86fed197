#include "imports/morvu/Frm_Morvu_Ogrenci_Al.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/FileHelpers.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "imports/morvu/MorvuOgrenciAktarimi.h"
#include "platform/db/Error.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvri {

namespace {

constexpr int kSutunSayisi = 9;
const QColor kMavi(0, 0, 255);

QToolButton* resimDugmesi(QWidget* ust, const QString& ad, const QString& ipucu, bool isaret)
{
    auto* d = new QToolButton(ust);
    d->setObjectName(ad);
    d->setToolTip(ipucu);
    d->setText(isaret ? QStringLiteral("☑") : QStringLiteral("☐"));
    d->setAutoRaise(true);
    return d;
}

} // namespace

Frm_Morvu_Ogrenci_Al::Frm_Morvu_Ogrenci_Al(QWidget* parent)
    : MorvuPenceresi(parent, QStringLiteral("Frm_Morvu_Ogrenci_Al"),
                     QStringLiteral("KEMRU MORVU Programından Öğrenci Bilgileri Alma"),
                     QStringLiteral(" KEMRU MORVU YOLU"),
                     QStringLiteral("Öğrencileri Morvudan Getir"),
                     QStringLiteral("Öğrencileri Nuvri'e Aktar"))
{

    m_yeni = new QCheckBox(QStringLiteral("Sadece Yeni Öğrenciler Aktarılsın"), this);
    m_yeni->setObjectName(QStringLiteral("CHK_YENI_OGRENCI_AKTAR"));
    m_resim = new QCheckBox(QStringLiteral("Öğrenci Resimleri Aktarılsın"), this);
    m_resim->setObjectName(QStringLiteral("CHK_RESIM_AKTAR"));

    m_secimler = new QStackedWidget(this);
    m_sec = resimDugmesi(m_secimler, QStringLiteral("picSelect"), QStringLiteral("Tümünü işaretle"),
                         true);
    m_birak = resimDugmesi(m_secimler, QStringLiteral("picDeselect"),
                           QStringLiteral("İşaretleri kaldır"), false);
    m_secimler->addWidget(m_sec);
    m_secimler->addWidget(m_birak);
    m_secimler->setFixedSize(m_sec->sizeHint());

    m_ogrenciler = SutunluListeIzgarasi(
        this, QStringLiteral("SPR_OGRENCILER"),
        {QStringLiteral("Seç"), QStringLiteral("Öğrenci No"), QStringLiteral("T.C. Kimlik No"),
         QStringLiteral("Adı"), QStringLiteral("Soyadı"), QStringLiteral("C"),
         QStringLiteral("Doğum Tarihi"), QStringLiteral("Sınıfı"), QStringLiteral("Alanı/Dalı")},
        {4, 10, 13, 14, 14, 3, 11, 8, 34}, true);
    m_ogrenciler->setColumnSortsAsNumber(2, true);

    auto* yardim = new QLabel(
        QStringLiteral(
            "Önce KEMRU MORVU programının yolunu seçiniz, sonra okulu seçip "
            "\"Öğrencileri Morvudan Getir\" düğmesine basınız. İşaretlediğiniz öğrencileri "
            "\"Öğrencileri Nuvri'e Aktar\" düğmesi ile aktarabilirsiniz. Daha önce aktarılmış "
            "öğrenciler mavi renkte gösterilir."),
        this);
    yardim->setObjectName(QStringLiteral("LBL_YARDIM"));
    yardim->setWordWrap(true);

    auto* secenekler = new QHBoxLayout;
    secenekler->addWidget(m_yeni);
    secenekler->addWidget(m_resim);
    secenekler->addStretch();

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(m_secimler);
    dugmeler->addStretch();
    dugmeler->addWidget(CmdGoster());
    dugmeler->addWidget(CmdKaydet());
    dugmeler->addWidget(CmdCikis());

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(secimAlani());
    duzen->addLayout(secenekler);
    duzen->addWidget(yardim);
    duzen->addLayout(dugmeler);
    duzen->addWidget(m_ogrenciler, 1);
    duzen->addWidget(LBL_ACIKLAMA());
    resize(1000, 640);

    connect(CmdGoster(), &QPushButton::clicked, this, &Frm_Morvu_Ogrenci_Al::CmdGoster_Click);
    connect(CmdKaydet(), &QPushButton::clicked, this, &Frm_Morvu_Ogrenci_Al::CmdKaydet_Click);
    connect(m_sec, &QToolButton::clicked, this, &Frm_Morvu_Ogrenci_Al::picSelect_Click);
    connect(m_birak, &QToolButton::clicked, this, &Frm_Morvu_Ogrenci_Al::picDeselect_Click);
    setTabOrder(wbitis_sinif(), m_yeni);
    setTabOrder(m_yeni, m_resim);
    setTabOrder(m_resim, CmdGoster());
    setTabOrder(CmdGoster(), CmdKaydet());
    setTabOrder(CmdKaydet(), CmdCikis());

    FormuEkranaOrtala(this);
    TxtPath_Change(morvu::MorvuYoluOku());
}

void Frm_Morvu_Ogrenci_Al::picSelect_Click()
{
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        m_ogrenciler->setText(r, 1, QStringLiteral("1"));
    m_secimler->setCurrentWidget(m_birak);
}

void Frm_Morvu_Ogrenci_Al::picDeselect_Click()
{
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        m_ogrenciler->setText(r, 1, QStringLiteral("0"));
    m_secimler->setCurrentWidget(m_sec);
}

void Frm_Morvu_Ogrenci_Al::CmdGoster_Click()
{
    m_ogrenciler->setMaxRows(0);
    morvu::MorvuAlanCozucu* c = cozucu();
    const QString dosya = kaynakDosyasi();
    if (!c || dosya.isEmpty())
        return;
    VeritabanlariniHazirla();
    std::vector<morvu::MorvuOgrenciSatiri> satirlar;
    try {
        ui::BusyCursor kum;
        durum(QStringLiteral("Öğrenciler Morvu Programından Getiriliyor. Lütfen Bekleyin..."));
        morvu::MorvuKaynagi kaynak(dosya, *c);
        satirlar = morvu::MorvuOgrencileriniListele(
            kaynak, suzgec(), morvu::YilinNumaralari(ogrenciDb()), m_yeni->isChecked(),
            ilerlemeDurumu(
                QStringLiteral("Öğrenciler Morvu Programından Alınıyor. Lütfen Bekleyin..."),
                QStringLiteral("\n\n")));
    } catch (const jet::JetHatasi& h) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(0, h.mesaj(), QStringLiteral("OGRENCI_GOSTER"), true);
        return;
    } catch (const db::Error& e) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(e.primaryCode(), e.message(), QStringLiteral("OGRENCI_GOSTER"), true);
        return;
    }
    m_ogrenciler->setMaxRows(int(satirlar.size()));
    for (int r = 1; r <= int(satirlar.size()); ++r) {
        const morvu::MorvuOgrenciSatiri& s = satirlar[size_t(r - 1)];
        const QStringList metinler{
            QStringLiteral("0"), s.numara,      s.tcKimlikNo, s.adi,     s.soyadi,
            s.cinsiyet,          s.dogumTarihi, s.sinif,      s.alanDali};
        for (int c = 1; c <= kSutunSayisi; ++c) {
            m_ogrenciler->setText(r, c, metinler.at(c - 1));
            if (s.mevcut)
                m_ogrenciler->setCellForeColor(r, c, kMavi);
        }
    }
    m_secimler->setCurrentWidget(m_sec);
    durum(QStringLiteral("Öğrencileri Morvu Programından Getirme İşlemi Tamamlandı...\n\n"
                         "Kontrollerinizi Yaptıktan Sonra Nuvri Programına Aktarabilirsiniz..."));
}

void Frm_Morvu_Ogrenci_Al::CmdKaydet_Click()
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return;
    if (ui::messageBox(QStringLiteral("Ekrandaki Öğrenciler Nuvri Programına Aktarılacaktır.\n\n"
                                      "Devam Etmek İstiyormusunuz?"),
                       ui::Buttons::YesNoCancel, ui::Icon::Question,
                       QStringLiteral("DİKKAT")) != ui::Answer::Yes ||
        m_ogrenciler->maxRows() == 0)
        return;
    morvu::MorvuAlanCozucu* c = cozucu();
    const QString dosya = kaynakDosyasi();
    if (!c || dosya.isEmpty())
        return;
    QStringList isaretli;
    for (int r = 1; r <= m_ogrenciler->maxRows(); ++r)
        if (m_ogrenciler->text(r, 1).trimmed() == QLatin1String("1"))
            isaretli << m_ogrenciler->text(r, 2);
    VeritabanlariniHazirla();
    morvu::MorvuAktarimSonucu sonuc;
    try {
        ui::BusyCursor kum;
        durum(QStringLiteral("Öğrenciler Nuvri Programına Aktarılıyor. Lütfen Bekleyin..."));
        morvu::MorvuKaynagi kaynak(dosya, *c);
        morvu::MorvuFotografAyari fotograf{m_resim->isChecked(), TxtPath()->text().trimmed(),
                                           okulKodu(), oturum().gDersYili,
                                           oturum().gOgrenciResimYolu};
        sonuc = morvu::MorvuOgrencileriniAktar(
            ogrenciDb(), kaynak, isaretli, fotograf,
            ilerlemeDurumu(
                QStringLiteral("Öğrenciler Nuvri Programına Aktarılıyor. Lütfen Bekleyin..."),
                QStringLiteral("\n\n")));
    } catch (const jet::JetHatasi& h) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(0, h.mesaj(), QStringLiteral("OGRENCI_KAYDET"), true);
        return;
    } catch (const db::Error& e) {
        durum(QStringLiteral("Aktarım İşlemi"));
        GenelHataMesaji(e.primaryCode(),
                        e.message() + QStringLiteral("\nHiçbir öğrenci aktarılmadı."),
                        QStringLiteral("OGRENCI_KAYDET"), true);
        return;
    }
    QString metin = QStringLiteral("Öğrencilerin Nuvri Programına Aktarma İşlemi Tamamlandı...");
    if (!sonuc.fotografHatalari.isEmpty())
        metin += QStringLiteral("\nKopyalanamayan resimler: ") +
                 sonuc.fotografHatalari.join(QStringLiteral(", "));
    durum(metin);
}

} // namespace nuvri
