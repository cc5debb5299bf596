#pragma once
// The JSON array of a container of numbers or texts, shared by the commands that print a
// calculation: whole numbers of any width are written as 64-bit integers.
#include <QJsonArray>
#include <QString>
#include <type_traits>

namespace zel::cli {

template <typename Conteneur>
QJsonArray TableauJson(const Conteneur& valeurs) {
    QJsonArray t;
    for (const auto& v : valeurs) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>) {
            t.append(v);
        } else {
            t.append(static_cast<qint64>(v));
        }
    }
    return t;
}

}  // namespace zel::cli
