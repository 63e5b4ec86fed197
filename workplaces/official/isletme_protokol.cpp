// The Form 1 protocol window.
#include "workplaces/official/isletme_protokol.h"

#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/SystemHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"
#include "settings/workplaces/IsletmeKayit.h"
#include "workplaces/official/ResmiFormParcalari.h"
#include "workplaces/official/ResmiFormRaporlari.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Lists the workplaces, lets the clerk complete their missing details by hand and prints a
// protocol from the ticked ones. "Liste Al" opens the panel with the five signatory boxes, and its
// "Devam Et" runs Yazdir. Yazdir has BilgileriTopla combine three sources into the hidden m_bilgi:
// the cells of the ticked row, the stored card of that workplace and the signatory boxes. The
// report is then built from m_bilgi, so the grid must be filled before the report object exists.
isletme_protokol::isletme_protokol(QWidget* parent)
    : BelgePenceresi(QStringLiteral("isletme_protokol"), parent)
{
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslikEtiketi(
        QStringLiteral("Meslek Eğitimine Uygun İşletmeler ile Meslek Alanlarının Tespitine "
                       "Dair Protokol      (Form1)")));
    m_isletmeler =
        IsaretIzgarasi(this, QStringLiteral("v1"),
                       {QString(), QStringLiteral("İŞLETME ADI"), QStringLiteral("İŞYERİ SİCİLNO"),
                        QStringLiteral("ÇALIŞTIR. EN SON PERS. SAYISI"), QStringLiteral("ADRESİ"),
                        QStringLiteral("ÜRETİM/HİZMET ALANI"), QStringLiteral("İŞYERİ SINIFI"),
                        QStringLiteral("TEHLİKE DERECESİ")},
                       {4, 30, 16, 12, 34, 20, 14, 14});
    // Column 1 is left out because it holds the tick; the others become text cells, among them 3,
    // 7 and 8, which start empty and wait for the clerk's entry.
    for (int c = 2; c <= 8; ++c)
        m_isletmeler->setColumnType(c, grid::CellType::Text);
    EnterIleSatirEklensin(*m_isletmeler);
    ana->addWidget(m_isletmeler, 1);

    // BilgileriTopla places its values through the protokol_sutunu constants, so these headings
    // and those constants have to keep the same order.
    m_bilgi = SutunluListeIzgarasi(this, QStringLiteral("sprBilgi"),
                                   {QStringLiteral("İşletme Adı"), QStringLiteral("Sicil No"),
                                    QStringLiteral("Personel Sayısı"), QStringLiteral("Adres 1"),
                                    QStringLiteral("Adres 2"), QStringLiteral("Isveren Vekili"),
                                    QStringLiteral("Hizmet Alani"), QStringLiteral("İşyeri Sınıfı"),
                                    QStringLiteral("Tehlike Derecesi"), QStringLiteral("Onay 1"),
                                    QStringLiteral("Onay 2"), QStringLiteral("Onay 3"),
                                    QStringLiteral("Onay 4"), QStringLiteral("Onay 5")},
                                   {});
    m_bilgi->hide();

    m_baskiPaneli = GizliPanel(this, QStringLiteral("Frame3"));
    auto* panel = new QHBoxLayout(m_baskiPaneli);
    auto* kutular = new QFormLayout;
    // The boxes appear in the order of this table but are stored under sira: text2 is shown second
    // and goes to m_onay[3]. The sira values must cover 0 to 4 once each, because BilgileriTopla
    // reads the five pointers without a null check.
    const struct {
        const char* ad;
        const char* etiket;
        int sira; // in the order the layout's signatures take them
    } onaylar[] = {{"text1", " İl/ilçe Milli Eğitim Md. Yrd. / Şb. Md.  Kom.Bşk.", 0},
                   {"text2", " Meslek Alanı Öğretmeni", 3},
                   {"text3", " İlgili Meslek alanının Bağlı old. oda Tems.", 4},
                   {"txt_sektor_sef", " Sektör Koor. Şefi", 2},
                   {"txt_koord_mdyrd", " Koord. Md. Yrd.", 1}};
    for (const auto& o : onaylar) {
        auto* kutu = new QLineEdit(m_baskiPaneli);
        kutu->setObjectName(QString::fromLatin1(o.ad));
        kutular->addRow(QString::fromUtf8(o.etiket), kutu);
        m_onay[o.sira] = kutu;
    }
    panel->addLayout(kutular, 1);
    auto* paneldugmeleri = new QVBoxLayout;
    QPushButton* yazdir = dugme(QStringLiteral("cmdYazdir"), QStringLiteral("&Devam Et"));
    QPushButton* iptal = dugme(QStringLiteral("Command4"), QStringLiteral("&İptal"));
    paneldugmeleri->addWidget(yazdir);
    paneldugmeleri->addWidget(iptal);
    paneldugmeleri->addStretch();
    panel->addLayout(paneldugmeleri);
    ana->addWidget(m_baskiPaneli);

    auto* alt = new QHBoxLayout;
    alt->addWidget(
        isaretDugmesi(*m_isletmeler, QStringLiteral("Command2"), QStringLiteral("&Tümü İşaretli")));
    alt->addStretch();
    QPushButton* listeAl = dugme(QStringLiteral("devam"), QStringLiteral("&Liste Al"));
    alt->addWidget(listeAl);
    alt->addWidget(cikisDugmesi(QStringLiteral("Command1")));
    ana->addLayout(alt);
    resize(820, 610);

    connect(listeAl, &QPushButton::clicked, this, [this] { PaneliGosterGizle(m_baskiPaneli); });
    connect(iptal, &QPushButton::clicked, m_baskiPaneli, &QWidget::hide);
    connect(yazdir, &QPushButton::clicked, this, &isletme_protokol::Yazdir);

    ac();
    m_onay[0]->setText(kurumAyarlari().gKoordMudur);
    ImlecBekle();
    oku([this] {
        // The values fill columns 1 to 8. The empty strings stand for the registry number (3), the
        // workplace class (7) and the danger degree (8), which the clerk types in.
        IsletmeKartlariniListele(*m_isletmeler, [](const QString& ad, const IsletmeKarti& k) {
            return QStringList{QStringLiteral("0"), ad,
                               QString(),           k.gIsletmePersonelSayisi,
                               k.gIsletmeAdresi,    k.gIsletmeUretimAlani,
                               QString(),           QString()};
        });
    });
    ImlecNormal();
}

bool isletme_protokol::baskiPaneliAcik() const
{
    // isHidden() looks at the panel's own state, so the answer is right even while the window
    // itself is not on screen, when isVisible() would be false.
    return !m_baskiPaneli->isHidden();
}

bool isletme_protokol::BilgileriTopla()
{
    namespace s = protokol_sutunu;
    // The row count is used afterwards to tell whether anything was ticked, so rows from an
    // earlier run must go first.
    m_bilgi->setMaxRows(0);
    // The result is true when the reading succeeded and produced at least one row. The row count
    // is tested after oku has run, since && evaluates its left side first.
    return oku([this] {
               for (const int satir : IsaretliSatirlar(*m_isletmeler)) {
                   const auto hucre = [this, satir](int sutun) {
                       return m_isletmeler->text(satir, sutun).trimmed();
                   };
                   // The list starts with s::Son empty strings, so a column without an assignment
                   // below, such as "Adres 2", stays blank. The constants count grid columns from
                   // 1 and the list counts from 0, hence the -1 in each index.
                   QStringList bilgi(s::Son);
                   bilgi[s::IsletmeAdi - 1] = hucre(2);
                   bilgi[s::SicilNo - 1] = hucre(3);
                   bilgi[s::PersonelSayisi - 1] = hucre(4);
                   bilgi[s::HizmetAlani - 1] = hucre(6);
                   bilgi[s::IsyeriSinifi - 1] = hucre(7);
                   bilgi[s::TehlikeDerecesi - 1] = hucre(8);
                   // This loads the card that isletmeKarti() returns, so it must come before the
                   // two lines that read the address and the employer's representative. Otherwise
                   // they would give the values of the workplace loaded before. After the loop the
                   // shared card still holds the last ticked workplace.
                   IsletmeBilgileriYukle(hucre(2));
                   bilgi[s::Adres1 - 1] = isletmeKarti().gIsletmeAdresi;
                   bilgi[s::IsverenVekili - 1] = isletmeKarti().gIsverenVekili;
                   // The five approval columns must follow one another without a gap. For i = 2
                   // the text of m_onay[2], the txt_sektor_sef box, goes two places after Onay1,
                   // into "Onay 3".
                   for (int i = 0; i < 5; ++i)
                       bilgi[s::Onay1 - 1 + i] = m_onay[i]->text().trimmed();
                   SatirEkle(*m_bilgi, bilgi);
               }
           }) &&
           m_bilgi->maxRows() > 0;
}

void isletme_protokol::Yazdir()
{
    ImlecBekle();
    const bool var = BilgileriTopla();
    ImlecNormal();
    if (!var) {
        // A false result has two causes. If rows are already in the grid, the reading broke off on
        // the way and a message about a missing selection would mislead, so the method just
        // returns.
        if (m_bilgi->maxRows() == 0)
            ui::messageBox(
                QStringLiteral(
                    "İşletme seçim işlemi yapılmamış. İşletme Seçtikten sonra tekrar deneyiniz."),
                ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("UYARI"));
        return;
    }
    Act_MeslekAlaniTespitPrtokolu isleyici(*m_bilgi, oturum().gOkulAdi);
    BelgeyiOnizle(QStringLiteral("workplaces"), QStringLiteral("Act_MeslekAlaniTespitPrtokolu"),
                  isleyici, QStringLiteral("Meslek Alani Tespit Protokolu"), this);
}

} // namespace nuvri
