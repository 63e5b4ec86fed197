// The one-line address of a workplace or a student built from its parts, for the records
// whose address lines are too short to print.
#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

namespace nuvri::detail {

// Each non-empty (trimmed) value preceded by its label, in the given order, then trimmed.
inline QString AdresParcalarindan(std::initializer_list<std::pair<QString, QString>> parcalar)
{
    QString adres;
    for (const auto& [etiket, deger] : parcalar) {
        const QString d = deger.trimmed();
        if (!d.isEmpty())
            adres += etiket + d;
    }
    return adres.trimmed();
}

} // namespace nuvri::detail
