/*
 * Reads the sub-institution list out of the open e-Okul page, offers it in a combo box and
 * switches the page to the chosen entry; it also asks for the MEB Ajanda number and draws the tick
 * pictures of a grid. The page is reached through the one shared browser::EOkul(), and its field
 * names come from the page map by key. LiseKurumlariOku gives two lists in step,
 * LiseKurumlariDoldur ties each text to its value in the combo box, and LiseKurumaGec later sends
 * that value back to the page.
 */
#include "eokul/lise/LiseOkumaOrtak.h"

#include "eokul/sayfa/EOkulKullaniciIslevleri.h"
#include "eokul/sayfa/EOkulSayfaHaritasi.h"
#include "platform/browser/clsEOkul.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QStackedLayout>
#include <QToolButton>

namespace nuvri::eokul {

QString LiseHarita(const char* anahtar)
{
    return EOkulGenelHarita().deger(QString::fromLatin1(anahtar));
}

// Gives empty lists when there is no browser, no mapped list name or no option text, so the combo
// box then stays empty and LiseKurumSecili refuses the save.
LiseKurumlari LiseKurumlariOku()
{
    browser::clsEOkul& eokul = browser::EOkul();
    const QString liste = LiseHarita("webOkulAltTuru");
    if (!eokul.webBrowser() || liste.isEmpty())
        return {};
    const QChar ayirac(6);
    LiseKurumlari k;
    const QString adlar = eokul.HTML_GetComboBoxElements_TEXT(liste);
    if (adlar.isEmpty())
        return {};
    // The texts and values arrive joined with character 6. An empty text is turned away above
    // because splitting it would still give one nameless institution.
    k.adlar = adlar.split(ayirac);
    k.degerler = eokul.HTML_GetComboBoxElements_VALUES(liste).split(ayirac);
    // LiseKurumlariDoldur reads both lists with one index, so missing values are padded: three
    // names with two values get an empty third one, which becomes the number 0.
    while (k.degerler.size() < k.adlar.size())
        k.degerler << QString();
    return k;
}

void LiseKurumlariDoldur(QComboBox& kutu, const LiseKurumlari& kurumlar)
{
    for (int i = 0; i < kurumlar.adlar.size(); ++i)
        kutu.addItem(kurumlar.adlar.at(i), kurumlar.degerler.at(i).trimmed().toInt());
    if (kutu.count() > 0)
        kutu.setCurrentIndex(0);
}

bool LiseKurumSecili(const QComboBox& kutu)
{
    if (kutu.currentIndex() >= 0)
        return true;
    ui::messageBox(QStringLiteral("e-Okul kurumları sayfadan okunamadı; kayıt yapılmadı.\n\n"
                                  "Lütfen e-Okul'a bağlanıp pencereyi yeniden açınız."),
                   ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

QStringList LiseKurumAdlari(const QComboBox& kutu)
{
    QStringList adlar;
    for (int i = 0; i < kutu.count(); ++i)
        adlar << kutu.itemText(i);
    return adlar;
}

// Does nothing without a browser or a chosen item, nor when the page already shows the same
// institution text, which spares a reload.
void LiseKurumaGec(const QComboBox& kutu)
{
    browser::clsEOkul& eokul = browser::EOkul();
    if (!eokul.webBrowser() || kutu.currentIndex() < 0)
        return;
    if (kutu.currentText() == eokul.HTML_GetFormFieldValue(LiseHarita("webOgrAltTuru"), browser::kSelectText))
        return;
    const QString deger = QString::number(kutu.currentData().toInt());
    eokul.HTML_SetFormFieldValue(LiseHarita("webOkulAltTuru"), deger, browser::kSelect);
    eokul.HTML_SetFormFieldValue(LiseHarita("webOkulAltTuruHidden"), deger, browser::kInput);
    eokul.mConnOk = false;
    eokul.HTML_SetFormFieldValue(LiseHarita("webOkulForm"), QString(), browser::kForm);
    eokul.WaitUntilHTMLPageLoaded(false);
}

bool LiseMebAjandaNumarasi()
{
    const QString soru =
        QStringLiteral(". Öğrenci Anne/Baba Bilgileri alımı için MEB Ajanda uygulama bağlantısı gereklidir.\n\n"
                       ". Cep telefonunuzdan MEB Ajanda uygulamasını açıp, ekrandaki 6 hanelik numarayı buraya giriniz.\n\n"
                       ". (Çıkış için boş geçiniz.)");
    // Only a cancel, an empty answer, an accepted number or a "No" leaves the loop. An answer of
    // another length, such as "12345", brings the question back without a message and with
    // "000000" filled in again.
    for (;;) {
        QString cevap = QStringLiteral("000000");
        if (!ui::dialogs().input(soru, QStringLiteral("MEB Ajanda Bağlantısı"), cevap))
            return false;
        cevap = cevap.trimmed();
        if (cevap.isEmpty())
            return false;
        if (cevap.size() != 6)
            continue;
        if (clsEOkulUserFunctions::GetYakin_MebAjandaKey(cevap))
            return true;
        if (ui::messageBox(QStringLiteral("Girilen MEB Ajanda numarası hatalıdır. Tekrar denemek istermisiniz ?"),
                           ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
            return false;
    }
}

LiseIsaretResimleri::LiseIsaretResimleri(grid::SpreadGrid& izgara, int sutun, const QString& secAdi,
                                         const QString& kaldirAdi, QWidget* ust)
    : QWidget(ust)
{
    auto resim = [this](const QString& ad, const QString& yazi, const QString& ipucu) {
        auto* d = new QToolButton(this);
        d->setObjectName(ad);
        d->setText(yazi);
        d->setToolTip(ipucu);
        d->setAutoRaise(true);
        return d;
    };
    m_sec = resim(secAdi, QStringLiteral("☑"), QStringLiteral("Tümünü işaretle"));
    m_kaldir = resim(kaldirAdi, QStringLiteral("☐"), QStringLiteral("İşaretlerin tümünü kaldır"));
    m_yigin = new QStackedLayout(this);
    m_yigin->setContentsMargins(0, 0, 0, 0);
    m_yigin->addWidget(m_sec);
    m_yigin->addWidget(m_kaldir);
    setFixedSize(m_sec->sizeHint());
    // Holds the grid by reference, so the grid must live as long as the pictures can be clicked.
    // The row count is read at each click, so rows added later are written too.
    auto yaz = [this, &izgara, sutun](const QString& isaret, QToolButton* onde) {
        for (int r = 1; r <= izgara.maxRows(); ++r)
            izgara.setText(r, sutun, isaret);
        m_yigin->setCurrentWidget(onde);
    };
    connect(m_sec, &QToolButton::clicked, this, [yaz, this] { yaz(QStringLiteral("1"), m_kaldir); });
    connect(m_kaldir, &QToolButton::clicked, this, [yaz, this] { yaz(QStringLiteral("0"), m_sec); });
}

void LiseIsaretResimleri::ondekiniTikla()
{
    // The cast holds because the stack is given nothing but the two tool buttons. The click runs
    // the same connected code as the mouse, so the pictures change places here as well.
    static_cast<QToolButton*>(m_yigin->currentWidget())->click();
}

}  // namespace nuvri::eokul
