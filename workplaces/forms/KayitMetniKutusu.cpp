// The explanation box and the record file of the workplace forms.
#include "workplaces/forms/KayitMetniKutusu.h"

#include "platform/ui/Dialogs.h"
#include "workplaces/forms/HatirlananMetinler.h"

#include <QFile>

namespace nuvri {

// Holds the texts of a form to the record length while they are edited and carries them to and
// from a numbered record file. Inside the box a line break is a bare "\n", while a stored text
// uses CR LF, so the text is converted on its way out and back in. The two free functions handle
// all the texts of a form together, and a text's place in the list is its record number, counted
// from 1.
KayitMetniKutusu::KayitMetniKutusu(const QString& tasarimMetni, QWidget* ust) : QPlainTextEdit(ust)
{
    setObjectName(QStringLiteral("TXT_ACIKLAMA"));
    setTabChangesFocus(true);
    setPlainText(tasarimMetni);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = toPlainText();
        if (metin.size() <= KayitUzunlugu)
            return;
        QTextCursor imlec = textCursor();
        const int yer = imlec.position();
        // setPlainText fires textChanged again, but the nested call finds a text within the limit
        // and returns at once. It also resets the cursor, so the old position is put back, capped
        // at the new end.
        setPlainText(metin.left(KayitUzunlugu));
        imlec = textCursor();
        imlec.setPosition(std::min(yer, KayitUzunlugu));
        setTextCursor(imlec);
    });
}

QString KayitMetniKutusu::kayitMetni() const
{
    return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void KayitMetniKutusu::kayitMetniGoster(const QString& metin)
{
    QString duz = metin;
    duz.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(duz);
}

std::optional<QStringList> KayitDosyasiniAc(const QString& yol, const QStringList& ilkKayitlar)
{
    if (!QFile::exists(yol)) {
        KayitlariYaz(yol, ilkKayitlar);
        return std::nullopt;
    }
    QStringList metinler;
    for (int sira = 1; sira <= ilkKayitlar.size(); ++sira) {
        const auto metin = KayitOku(yol, sira);
        // One record that cannot be read gives up the whole set, so the caller does not get a
        // partly filled list.
        if (!metin)
            return std::nullopt;
        metinler << *metin;
    }
    return metinler;
}

bool KayitMetinleriniSakla(const QString& yol, const QStringList& metinler, const QStringList& adlar)
{
    // Checked before anything is written, so a refusal leaves the file as it was.
    const QString hata = KayitMetinleriHatasi(metinler, adlar);
    if (!hata.isEmpty()) {
        ui::messageBox(hata, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return false;
    }
    if (!KayitlariYaz(yol, metinler)) {
        // The clerk is told, and is not kept in the window by a file that cannot be written.
        ui::messageBox(QStringLiteral("Açıklama metni %1 dosyasına yazılamadı.").arg(yol),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
    }
    return true;
}

} // namespace nuvri
