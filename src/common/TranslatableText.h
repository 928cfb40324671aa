#pragma once

#include <QCoreApplication>
#include <QString>

namespace kiv {

// A text held in a constant that outlives no catalogue: it is made before
// any can be loaded, so it keeps its context and source (marked for lupdate
// with QT_TRANSLATE_NOOP) and is translated each time it is used.
class TranslatableText {
public:
    explicit constexpr TranslatableText(const char* context, const char* source)
        : context_(context), source_(source) {}

    QString text() const { return QCoreApplication::translate(context_, source_); }
    // Wherever a QString is wanted, the text in the operator's language.
    operator QString() const { return text(); }

private:
    const char* context_;
    const char* source_;
};

} // namespace kiv
