// The message boxes of the recipient windows (header Text2, message Text1, counter Label2,
// send button Command2): their length limit, the counter after every change and the key
// filter, and the transparent sign frames of the send window.
#pragma once

class QColor;
class QFrame;
class QLabel;
class QString;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace nuvri {

struct SmsMesajKutulari {
    QPlainTextEdit* Text1 = nullptr; // message
    QPlainTextEdit* Text2 = nullptr; // header
    QLabel* Label2 = nullptr;        // counter
    QPushButton* Command2 = nullptr; // "SMS &Gönder"
};

// The length limit of both boxes: none with long messages (they are split when sent), 159
// otherwise. Text beyond the limit is not taken, typed or pasted; the key filter
// (SMSTusSuzgeci, with the counter's value) is installed on both boxes.
void SMSMetinSiniriAyarla(const SmsMesajKutulari& kutular);
// After every change of either box: the counter, the send button (enabled when sending is
// allowed and the message is not empty), and the header saved (SMSBaslikYaz).
void SMSSayaciGuncelle(const SmsMesajKutulari& kutular, bool gonderilebilir);

// A sign with its legend: a coloured dot and the text in bold.
QFrame* SmsIsaretCercevesi(QWidget* ust, const char* ad, const QColor& renk, const QString& yazi);

// The frame's own background is not painted: what lies behind it shows through.
void CerceveSeffafYap(QWidget* cerceve);

} // namespace nuvri
