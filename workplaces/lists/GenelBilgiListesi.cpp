// The general information list of workplaces (Form 2A) and its layout.
#include "workplaces/lists/GenelBilgiListesi.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WidgetSizes.h"
#include "workplaces/lists/ListeYardimcilari.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Lets the user tick workplaces in a grid and prints one numbered line for each ticked one. The
// constructor builds the window and fills the grid, and ListeAl hands the grid and the two box
// texts to Act_EK2A. That handler walks the rows with a cursor, and reportStart must run before
// fetchData because it sets the cursor back and loads the school details that sabitleriYaz writes.
// The handler holds the grid by reference, so the grid has to outlive it.
isletme_listesi_genelbilgi::isletme_listesi_genelbilgi(QWidget* ust)
    : BelgePenceresi(QStringLiteral("isletme_listesi_genelbilgi"), ust)
{
    QLabel* baslik = baslikEtiketi(
        QStringLiteral("Meslek Eğitime Gönderilecek İşletmeler Hakkında Genel Bilgiler"));
    baslik->setObjectName(QStringLiteral("Label1"));

    m_listeTarihi = tarihKutusu(QStringLiteral("txt_liste_tarihi"));
    m_planlamaYili = new QLineEdit(SonrakiDersYili(oturum().gDersYili), this);
    m_planlamaYili->setObjectName(QStringLiteral("txt_planlama_yili"));
    for (QLineEdit* kutu : {m_listeTarihi, m_planlamaYili}) {
        ui::setMinimumChars(kutu, 12);
        kutu->setMaximumWidth(kutu->minimumWidth());
    }
    auto* kutular = new QFormLayout;
    kutular->addRow(QStringLiteral(" Liste Tarihi"), m_listeTarihi);
    kutular->addRow(QStringLiteral(" Planlama Yılı"), m_planlamaYili);

    // Printing takes only the tick in column 1 and the name in column 2 from this grid; the other
    // columns are there to read on screen.
    m_isletmeler = IsaretIzgarasi(
        this, QStringLiteral("v1"),
        {QStringLiteral("Seç"), QStringLiteral("İŞLETME ADI"), QStringLiteral("ADRESİ"),
         QStringLiteral("VEKİL AD SOYAD"), QStringLiteral("ÜRETİM ALANI"), QStringLiteral("TELEFON"),
         QStringLiteral("PERSONEL SAYISI"), QStringLiteral("SEKTÖR")},
        {4, 30, 34, 20, 18, 14, 10, 8});
    EnterIleSatirEklensin(*m_isletmeler);

    QPushButton* tumu = isaretDugmesi(*m_isletmeler, QStringLiteral("Command3"), QStringLiteral("&Tümü İşaretli"));
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    QPushButton* cikis_ = cikisDugmesi(QStringLiteral("Command1"));
    connect(listeAl, &QPushButton::clicked, this, &isletme_listesi_genelbilgi::ListeAl);

    auto* ust_ = new QHBoxLayout;
    ust_->addLayout(kutular);
    ust_->addStretch();
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(tumu);
    dugmeler->addStretch();
    dugmeler->addWidget(listeAl);
    dugmeler->addWidget(cikis_);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(baslik);
    duzen->addLayout(ust_);
    duzen->addWidget(m_isletmeler, 1);
    duzen->addLayout(dugmeler);
    resize(1250, 640);

    ac();
    doldur();
}

void isletme_listesi_genelbilgi::doldur()
{
    ui::BusyCursor bekle;
    // Rows are dropped first, so a second call does not append the list to itself.
    m_isletmeler->setMaxRows(0);
    oku([this] {
        // Rows start ticked, so a list taken at once covers them all. Type "1" shows as Kamu and
        // every other value, an empty one included, as Özel.
        for (const IsletmeKarti& k : IsletmeKartlari(true))
            SatirEkle(*m_isletmeler,
                      {QStringLiteral("1"), k.gIsletmeAdi, k.gIsletmeAdresi, k.gIsverenVekili,
                       k.gIsletmeUretimAlani, k.gIsletmeTelefon, k.gIsletmePersonelSayisi,
                       k.gIsletmeTipi == QLatin1String("1") ? QStringLiteral("Kamu")
                                                            : QStringLiteral("Özel")});
    });
    // With no workplace read, one blank row is left in the grid.
    if (m_isletmeler->maxRows() == 0)
        m_isletmeler->setMaxRows(1);
}

void isletme_listesi_genelbilgi::ListeAl()
{
    // The texts are copied here but the grid is not. The handler lives on the stack, so the
    // preview must be done with it when BelgeyiOnizle returns.
    Act_EK2A isleyici(*m_isletmeler, m_listeTarihi->text(), m_planlamaYili->text());
    BelgeyiOnizle(QStringLiteral("workplaces"), Act_EK2A::raporAdi(), isleyici, QString(), this);
}

Act_EK2A::Act_EK2A(const grid::SpreadGrid& isletmeler, QString listeTarihi, QString planlamaYili)
    : m_isletmeler(isletmeler), m_listeTarihi(std::move(listeTarihi)),
      m_planlamaYili(std::move(planlamaYili))
{
}

void Act_EK2A::reportStart(report::Report& rapor)
{
    m_okul = RaporOkulAdi();
    m_il = kurumAyarlari().gIlAdi;
    m_ilce = kurumAyarlari().gIlceAdi;
    m_mudur = kurumAyarlari().gMudurAdi;
    m_satir = 1;
    m_sira = 0;
    sabitleriYaz(rapor);
}

void Act_EK2A::sabitleriYaz(report::Report& rapor) const
{
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ILI"), m_il);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ILCESI"), m_ilce);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_KURUM"), m_okul);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_PLANLAMA_YILI"), m_planlamaYili);
    BelgeAlaniYaz(rapor, QStringLiteral("LBL_tarih"), m_listeTarihi);
    BelgeAlaniYaz(rapor, QStringLiteral("txt_onay1"), m_mudur);
    BelgeAlaniYaz(rapor, QStringLiteral("txt_onay11"), QStringLiteral("OKUL MÜDÜRÜ"));
}

// Returns true when no ticked row is left and false after writing one. With rows 2 and 4 of 4
// ticked, the first call prints row 2 as number 1, the second row 4 as number 2, and the third
// finds the cursor at 5 and ends.
bool Act_EK2A::fetchData(report::Report& rapor)
{
    // The bound is tested before the tick, so no row past the last is read.
    while (m_satir <= m_isletmeler.maxRows() &&
           !IsaretliMi(m_isletmeler, m_satir, IsaretOkuma::Kirpilmis))
        ++m_satir;
    if (m_satir > m_isletmeler.maxRows())
        return true;
    const QString ad = m_isletmeler.text(m_satir, 2);
    ++m_satir;
    ++m_sira;
    // The printed details come from the card loaded by this name, so edits to the grid's other
    // cells do not reach the paper.
    IsletmeBilgileriYukle(ad);
    const IsletmeKarti& k = isletmeKarti();
    const bool kamu = k.gIsletmeTipi == QLatin1String("1");
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_SIRA"), m_sira);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISLETME"), ad);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_ISYERI_ADRESI"), k.gIsletmeAdresi);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_VEKIL"), k.gIsverenVekili);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_URETIM_ALANI"), k.gIsletmeUretimAlani);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_TEL"), k.gIsletmeTelefon);
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_PERSONELSAYI"), k.gIsletmePersonelSayisi);
    // Both boxes are written for each row, the unused one as empty text, so an X from the row
    // before cannot remain.
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_KAMU"), kamu ? QStringLiteral("X") : QString());
    BelgeAlaniYaz(rapor, QStringLiteral("TXT_OZEL"), kamu ? QString() : QStringLiteral("X"));
    sabitleriYaz(rapor);
    return false;
}

} // namespace nuvri
