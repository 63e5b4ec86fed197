/*
 * Wires the declaration window's file buttons and carries each click through to a written file. A
 * click gathers a request from the window's boxes and grids, a writer turns it into a draft, and
 * taslagiYaz shows the refusal or asks for a path, saves and reports. The e-Bildirge buttons do
 * this directly, while the MUHSGK buttons first open a frame that remembers their tab until its
 * create button is pressed. Widgets are looked up by object name, so the window must have built
 * them before BeyannameDosyaDugmeleriniBagla runs.
 */
#include "insurance/declaration/BeyannameDosyaDugmeleri.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/GridHelpers.h"
#include "core/lib/PencereAraclari.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/Frm_BeyannameBilgileri.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"
#include "insurance/declaration/MuhsgkYazici.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace nuvri {

namespace {

// Gives null when the window has no child of this type and name, so callers test the pointer
// before using it.
template <typename T>
T* bul(const QWidget& pencere, const QString& ad)
{
    return pencere.findChild<T*>(ad);
}

// The declared month of the window: its year and month boxes, shifted back by the check box.
BeyanAyi pencereninBeyanAyi(const Frm_SGK_XML_Olusturma& p)
{
    // A missing year or month box is read like an empty one, and a missing check box like an
    // unticked one.
    const auto* yil = bul<QLineEdit>(p, QStringLiteral("wyil"));
    const auto* ay = bul<QLineEdit>(p, QStringLiteral("aykod"));
    const auto* onceki = bul<QCheckBox>(p, QStringLiteral("CHK_ONCEKI_AY_CIKSIN"));
    return BeyanAyiHesapla(static_cast<int>(NullToZero(yil ? yil->text() : QString())),
                           static_cast<int>(NullToZero(ay ? ay->text() : QString())), onceki && onceki->isChecked());
}

// What the MUHSGK frame remembers between its buttons.
class MuhsgkCercevesi : public QObject {
public:
    // Builds the frame once and leaves it hidden. Both this object and the frame are children of
    // the window, which deletes them with itself.
    MuhsgkCercevesi(Frm_SGK_XML_Olusturma& p) : QObject(&p), m_p(p)
    {
        m_cerceve = new QGroupBox(QStringLiteral("E_BEYANNAME XML OLUŞTURMA"), &p);
        m_cerceve->setObjectName(QStringLiteral("FRA_EBEYANNAME_SECIMI"));
        m_cerceve->setStyleSheet(
            QStringLiteral("QGroupBox#FRA_EBEYANNAME_SECIMI { background: palette(window); border: 2px solid "
                           "rgb(0, 0, 160); padding-top: 22px; font-weight: bold; } "
                           "QGroupBox#FRA_EBEYANNAME_SECIMI::title { subcontrol-origin: padding; left: 8px; top: 4px; "
                           "color: rgb(0, 0, 160); }"));
        auto* duzen = new QVBoxLayout(m_cerceve);
        const QString secenekler[] = {QStringLiteral("XML DOSYASI OLUŞTUR"),
                                      QStringLiteral("TXT DOSYASI OLUŞTUR (EXCEL İÇİN)")};
        for (int i = 0; i < 2; ++i) {
            m_secenek[i] = new QRadioButton(secenekler[i], m_cerceve);
            m_secenek[i]->setObjectName(QStringLiteral("OPT_EBAYNNAME_DOSYA_%1").arg(i));
            duzen->addWidget(m_secenek[i]);
        }
        // The text file is the default. Radio buttons under one parent exclude each other, so
        // olustur needs to test the first one only.
        m_secenek[1]->setChecked(true);
        auto* dugmeler = new QHBoxLayout;
        QPushButton* olustur =
            DugmeOlustur(m_cerceve, QStringLiteral("DOSYA OLUŞTUR"), QStringLiteral("CMD_EBAYANNAME_OLUSTUR"));
        connect(olustur, &QPushButton::clicked, this, &MuhsgkCercevesi::olustur);
        QPushButton* kapat = DugmeOlustur(m_cerceve, QStringLiteral("KAPAT"), QStringLiteral("CMD_EBEYANNAME_SECIMI_KAPAT"));
        // Closing only hides the frame, so the chosen option is still set when it is opened again.
        connect(kapat, &QPushButton::clicked, m_cerceve, &QWidget::hide);
        dugmeler->addWidget(olustur);
        dugmeler->addWidget(kapat);
        duzen->addLayout(dugmeler);
        m_cerceve->hide();
    }

    // Stores the tab before the frame is shown, because the create button carries no tab of its
    // own and olustur reads m_sekme.
    void ac(int sekme)
    {
        m_sekme = sekme;
        PaneliAcKapa(m_cerceve, 6000, 5200);
    }

    // Writes the file for the remembered tab. Whether there is anything to do is decided by grid
    // 0, whichever tab opened the frame.
    void olustur()
    {
        grid::SpreadGrid& tumu = *m_p.SprOgrenci(0);
        if (tumu.maxRows() < 1)
            return;
        // The sort has to come before the rows are copied below, since the request takes them in
        // grid order. Only the grid of tab 0 is sorted; a type tab's rows go out as they stand.
        if (m_sekme == 0)
            SpreadCokluSirala(tumu, {beyanname::kolon::IseGirisTam, beyanname::kolon::Adi, beyanname::kolon::Soyadi});
        VeritabaniAc();
        MuhsgkIstegi istek;
        const BeyanAyi ay = pencereninBeyanAyi(m_p);
        istek.yil = ay.yil;
        istek.ay = ay.ay;
        const auto* mahiyet = bul<QComboBox>(m_p, QStringLiteral("CMB_BELGE_MAHIYETI"));
        // -1 stands for no choice, the same value Qt gives for a combo box without a current
        // entry.
        istek.belgeMahiyetiSirasi = mahiyet ? mahiyet->currentIndex() : -1;
        istek.satirlar = BeyannameIzgaraSatirlari(*m_p.SprOgrenci(m_sekme));
        if (m_secenek[0]->isChecked()) {
            // The XML writer gets the year and month as typed, next to the declared month in
            // istek, which the check box may have shifted back. The two can therefore differ.
            const auto* yil = bul<QLineEdit>(m_p, QStringLiteral("wyil"));
            const auto* pencereAyi = bul<QLineEdit>(m_p, QStringLiteral("aykod"));
            MuhsgkXmlDosyasiYaz(istek, static_cast<int>(NullToZero(yil ? yil->text() : QString())),
                                static_cast<int>(NullToZero(pencereAyi ? pencereAyi->text() : QString())));
        } else {
            // The text writer takes the session's working month, not the window's month box.
            MuhsgkTxtDosyasiYaz(istek, oturum().gIslemAyi);
        }
    }

private:
    Frm_SGK_XML_Olusturma& m_p;
    QGroupBox* m_cerceve = nullptr;
    QRadioButton* m_secenek[2] = {};
    int m_sekme = 0;
};

// Ends without a message when the tab has no rows; in that case the document settings are not
// saved either.
void ebildirgeYaz(Frm_SGK_XML_Olusturma& p, int sekme, EBildirgeDuzeni duzen)
{
    EBildirgeIstegi istek;
    QString turKodu;
    if (!EBildirgeIstegiHazirla(p, sekme, duzen, istek, turKodu))
        return;
    // Runs before the file is composed, so cancelling the save dialog does not undo it.
    p.BelgeAyarlariniKaydet();
    VeritabaniAc();
    EBildirgeDosyasiYaz(istek, duzen, turKodu);
}

// The save dialog for a composed file, then the write (`kaydet`), each outcome told.
BeyannameDosyaSonucu taslagiYaz(const BeyannameTaslagi& taslak,
                                const std::function<BeyannameDosyaSonucu(const BeyannameTaslagi&, const QString&)>& kaydet)
{
    // A refused draft never reaches the save dialog; its result is shown and returned as it is.
    if (taslak.red) {
        BeyannameSonucunuGoster(*taslak.red);
        return *taslak.red;
    }
    BeyannameDosyaSonucu sonuc;
    sonuc.yol = ui::dialogs().saveFile(taslak.kayitBasligi, taslak.onerilenYol, taslak.filtre);
    // On cancel the result still has its initial state, Vazgecildi with no messages, so nothing is
    // shown.
    if (sonuc.yol.isEmpty())
        return sonuc;
    // The whole result is replaced here, so kaydet must set the path itself if the caller is to
    // see it.
    sonuc = kaydet(taslak, sonuc.yol);
    BeyannameSonucunuGoster(sonuc);
    return sonuc;
}

// Enables and captions the button if the window has it. Null otherwise, which is why each
// connection stands inside an if.
QPushButton* dugme(QWidget& p, const QString& ad, const QString& baslik)
{
    auto* d = bul<QPushButton>(p, ad);
    if (d) {
        d->setText(baslik);
        d->setEnabled(true);
    }
    return d;
}

} // namespace

// Copies the grid in its present order. Grid rows and columns count from 1 and the lists from 0,
// so cell (3, 5) becomes satirlar[2][4].
QList<QStringList> BeyannameIzgaraSatirlari(const grid::SpreadGrid& izgara)
{
    QList<QStringList> satirlar;
    satirlar.reserve(izgara.maxRows());
    for (int r = 1; r <= izgara.maxRows(); ++r) {
        QStringList s;
        s.reserve(beyanname::kolon::Sayi);
        for (int c = 1; c <= beyanname::kolon::Sayi; ++c)
            s << izgara.text(r, c);
        satirlar << s;
    }
    return satirlar;
}

// Fills istek and turKodu only when it returns true; on false both keep what the caller had in
// them.
bool EBildirgeIstegiHazirla(const Frm_SGK_XML_Olusturma& p, int sekme, EBildirgeDuzeni duzen, EBildirgeIstegi& istek,
                            QString& turKodu)
{
    // The range test must stand before the grid access, which uses sekme as its index.
    if (sekme < 0 || sekme > SgkBelgeToplamlari::kBelgeTuruSayisi || p.SprOgrenci(sekme)->maxRows() < 1)
        return false;
    const grid::SpreadGrid& turler = *p.SPR_BELGE_TURU();
    const KurumAyarlari& k = kurumAyarlari();
    // Clears a reused request, since the optional fields below are not set on every path.
    istek = {};
    istek.isyeri = {k.gKurumNumarasi, oturum().gOkulAdi, k.gOkulAdres1, k.gOkulAdres2, k.gVergiNo};
    const BeyanAyi ay = pencereninBeyanAyi(p);
    istek.yil = ay.yil;
    istek.ay = ay.ay;
    // Only the first character of the entry is taken, as its code.
    if (const auto* mahiyet = bul<QComboBox>(p, QStringLiteral("CMB_BELGE_MAHIYETI")))
        istek.belgeMahiyeti = mahiyet->currentText().left(1);
    // The old layout leaves this field empty.
    if (duzen == EBildirgeDuzeni::V2)
        istek.tahakkukNedeni = p.CMB_TAHAKKUK_NEDENI()->currentText().left(1);
    // Row i of the type grid and student grid i describe the same document type, so the two
    // numberings must stay in step.
    const auto belge = [&](int i) {
        return EBildirgeBelgesi{turler.text(i, 2), turler.text(i, 4), BeyannameIzgaraSatirlari(*p.SprOgrenci(i))};
    };
    // Tab 0 does not use its own grid's rows here: it gathers the type grids one by one and skips
    // the empty ones. With rows in grids 1 and 3 only, the request gets two documents, in that
    // order.
    if (sekme == 0) {
        turKodu = QStringLiteral("TUMU");
        for (int i = 1; i <= SgkBelgeToplamlari::kBelgeTuruSayisi; ++i)
            if (p.SprOgrenci(i)->maxRows() > 0)
                istek.belgeler << belge(i);
    } else {
        turKodu = turler.text(sekme, 2);
        istek.belgeler << belge(sekme);
    }
    return true;
}

// A result with neither error nor messages, such as a cancelled dialog, shows nothing.
void BeyannameSonucunuGoster(const BeyannameDosyaSonucu& sonuc)
{
    if (sonuc.hata)
        GenelHataMesaji2(sonuc.hata->kod, sonuc.hata->aciklama, sonuc.hata->rutin, true);
    for (const ui::Message& m : sonuc.mesajlar)
        ui::messageBox(m);
}

BeyannameDosyaSonucu EBildirgeDosyasiYaz(const EBildirgeIstegi& istek, EBildirgeDuzeni duzen, const QString& turKodu)
{
    // The cursor object lives until the function returns, so it spans composing, the dialog and
    // the write.
    ui::BusyCursor bekle;
    // The lambda may hold istek by reference because taslagiYaz calls it before returning and does
    // not keep it.
    return taslagiYaz(EBildirgeTaslagi(istek, duzen, turKodu),
                      [&istek](const BeyannameTaslagi& t, const QString& yol) { return EBildirgeKaydet(istek, t, yol); });
}

// False covers refusal, cancelling and a failed write alike; the user has been told of a refusal
// or failure by then.
bool MuhsgkXmlDosyasiYaz(MuhsgkIstegi istek, int pencereYili, int pencereAyi)
{
    ui::BusyCursor bekle;
    return taslagiYaz(MuhsgkXmlTaslagi(std::move(istek), pencereYili, pencereAyi), BeyannameDosyasiniKaydet).durum ==
           BeyannameDosyaDurumu::Yazildi;
}

bool MuhsgkTxtDosyasiYaz(MuhsgkIstegi istek, int islemAyi)
{
    ui::BusyCursor bekle;
    return taslagiYaz(MuhsgkTxtTaslagi(std::move(istek), islemAyi), BeyannameDosyasiniKaydet).durum ==
           BeyannameDosyaDurumu::Yazildi;
}

// Call once for each window: a second call would add another frame and connect every button twice.
void BeyannameDosyaDugmeleriniBagla(Frm_SGK_XML_Olusturma& p)
{
    auto* muhsgk = new MuhsgkCercevesi(p);
    for (int i = 0; i <= SgkBelgeToplamlari::kBelgeTuruSayisi; ++i) {
        // i is captured by value because the loop variable is gone when the click comes. With the
        // window as context, the connection ends when it is destroyed.
        if (auto* d = dugme(p, QStringLiteral("cmdXML_%1").arg(i), QStringLiteral("E-Bildirge İçin XML (Eski)")))
            QObject::connect(d, &QPushButton::clicked, &p, [&p, i] { ebildirgeYaz(p, i, EBildirgeDuzeni::Eski); });
        if (auto* d = dugme(p, QStringLiteral("cmdXML_V2_%1").arg(i), QStringLiteral("E-Bildirge İçin XML (V2)")))
            QObject::connect(d, &QPushButton::clicked, &p, [&p, i] { ebildirgeYaz(p, i, EBildirgeDuzeni::V2); });
        // These buttons only open the frame for their tab; the file is made by its create button.
        if (auto* d = dugme(p, QStringLiteral("CMD_XML_GONDER_%1").arg(i), QStringLiteral("E-Beyanname XML Hazırla")))
            QObject::connect(d, &QPushButton::clicked, muhsgk, [muhsgk, i] { muhsgk->ac(i); });
    }
    if (auto* d = dugme(p, QStringLiteral("CMD_EBEYANNAME_BILGILERI"), QStringLiteral("E-Beyanname Kurum Bilgileri")))
        QObject::connect(d, &QPushButton::clicked, &p, [&p] {
            // Built anew for each click and modal, so it can live on the stack until exec returns.
            Frm_BeyannameBilgileri pencere(&p);
            pencere.exec();
        });
}

} // namespace nuvri
