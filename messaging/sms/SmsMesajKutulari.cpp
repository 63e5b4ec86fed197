/*
 * Keeps two text boxes, a counter label and a send button in step. SMSMetinSiniriAyarla stores the
 * limit as a property on each box and installs one key filter; SMSSayaciGuncelle writes the
 * counter that this filter reads back from the label. In short mode the counter has to be written
 * before the first key, because an empty label reads as 0 and blocks typing.
 */
#include "messaging/sms/SmsMesajKutulari.h"

#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMetinleri.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace nuvri {

namespace {

const char* const kSinir = "nuvriSmsSiniri";
const char* const kSuzgec = "nuvriSmsSuzgeci";

int sinir(const QPlainTextEdit* kutu)
{
    return kutu->property(kSinir).toInt();
}

// Refuses the keys SMSTusSuzgeci refuses, given the counter's value; keeps the box within
// its limit whatever arrives (paste included).
class TusSuzgeci : public QObject {
public:
    // The box is the parent, so the filter is destroyed with it.
    TusSuzgeci(QPlainTextEdit* kutu, QLabel* sayac) : QObject(kutu), m_kutu(kutu), m_sayac(sayac)
    {
        QObject::connect(kutu, &QPlainTextEdit::textChanged, this, [this] { sinirla(); });
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return QObject::eventFilter(nesne, olay);
        auto* tus = static_cast<QKeyEvent*>(olay);
        int kod = 0;
        if (tus->key() == Qt::Key_Backspace)
            kod = kTusGeri;
        else if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter)
            kod = kTusEnter;
        else if (!tus->text().isEmpty() && tus->text()[0].isPrint())
            kod = tus->text()[0].unicode();
        else
            return false; // moving keys, Delete, shortcuts
        const int sayac = m_sayac ? m_sayac->text().toInt() : 0;
        // Returning true swallows the key, so a refused one (0) does not reach the box.
        return SMSTusSuzgeci(sayac, kod) == 0;
    }

private:
    void sinirla()
    {
        const int s = sinir(m_kutu);
        const QString metin = m_kutu->toPlainText();
        if (s <= 0 || metin.size() <= s)
            return;
        QTextCursor imlec = m_kutu->textCursor();
        const int yer = std::min(imlec.position(), s);
        // setPlainText fires textChanged again; the nested call finds the text within the limit
        // and returns. It also puts the cursor at the start, hence the saved position, capped at
        // s.
        m_kutu->setPlainText(metin.left(s));
        imlec = m_kutu->textCursor();
        imlec.setPosition(yer);
        m_kutu->setTextCursor(imlec);
    }

    QPlainTextEdit* m_kutu;
    QLabel* m_sayac;
};

void suzgecKur(QPlainTextEdit* kutu, QLabel* sayac)
{
    // The property marks a box that already has a filter, so repeated calls change the limit
    // without stacking filters.
    if (!kutu || kutu->property(kSuzgec).toBool())
        return;
    kutu->setProperty(kSuzgec, true);
    kutu->installEventFilter(new TusSuzgeci(kutu, sayac));
}

} // namespace

void SMSMetinSiniriAyarla(const SmsMesajKutulari& k)
{
    const int s = smsAyarlari().gUzunMesaj == 1 ? 0 : kSmsKutuSiniri;
    for (QPlainTextEdit* kutu : {k.Text1, k.Text2}) {
        if (!kutu)
            continue;
        kutu->setProperty(kSinir, s);
        suzgecKur(kutu, k.Label2);
    }
}

void SMSSayaciGuncelle(const SmsMesajKutulari& k, bool gonderilebilir)
{
    const int mesaj = k.Text1 ? int(k.Text1->toPlainText().size()) : 0;
    const int baslik = k.Text2 ? int(k.Text2->toPlainText().size()) : 0;
    // The limit of Text1 alone serves as the budget for both texts: 159 with 100 message and 20
    // header characters leaves 39.
    const int sinirDegeri = k.Text1 && sinir(k.Text1) > 0 ? sinir(k.Text1) : kSmsKutuSiniri;
    if (k.Label2)
        k.Label2->setText(QString::number(SMSSayacDegeri(smsAyarlari().gUzunMesaj, sinirDegeri, mesaj, baslik)));
    if (k.Command2)
        k.Command2->setEnabled(gonderilebilir && mesaj > 0);
    // Runs on every call, so each counter update also writes the header file.
    if (k.Text2)
        SMSBaslikYaz(k.Text2->toPlainText().trimmed());
}

QFrame* SmsIsaretCercevesi(QWidget* ust, const char* ad, const QColor& renk, const QString& yazi)
{
    // The labels and the layout belong to the frame, and the frame to ust; without a parent the
    // caller owns it.
    auto* cerceve = new QFrame(ust);
    if (ad)
        cerceve->setObjectName(QString::fromLatin1(ad));
    auto* nokta = new QLabel(cerceve);
    QPixmap p(14, 14);
    p.fill(renk);
    nokta->setPixmap(p);
    auto* metin = new QLabel(yazi, cerceve);
    QFont f = metin->font();
    f.setBold(true);
    metin->setFont(f);
    auto* duzen = new QHBoxLayout(cerceve);
    duzen->setContentsMargins(4, 2, 4, 2);
    duzen->addWidget(nokta);
    duzen->addWidget(metin);
    return cerceve;
}

void CerceveSeffafYap(QWidget* cerceve)
{
    if (!cerceve)
        return;
    cerceve->setAutoFillBackground(false);
    cerceve->setAttribute(Qt::WA_NoSystemBackground, true);
    cerceve->setAttribute(Qt::WA_TranslucentBackground, true);
    cerceve->update();
}

} // namespace nuvri
