// What the mail windows show of the mail class's events: the status text, and a failure
// explanation translated and put under one heading.
#pragma once

#include <QString>

namespace nuvri {

// "Transmission Complete..." (anywhere in the text) as "Gönderme Tamamlandı..."; other texts
// as they are.
QString EPostaDurumMetni(const QString& durum);

// The first known English phrase found in the explanation (exact case) gives the whole
// Turkish text; an explanation without one is returned unchanged.
QString EPostaHatasiniCevir(const QString& aciklama);

// "E-mail Aşağıdaki Sebeplerden Dolayı Gönderilememiştir:", CR LF and the translated
// explanation without its last line break: one entry of a status list.
QString EPostaGonderilemediMetni(const QString& aciklama);

} // namespace nuvri
