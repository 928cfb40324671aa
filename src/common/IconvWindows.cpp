#include "Iconv.h"

#include "Gb2312Cells.h"
#include "KivError.h"

#include <QCoreApplication>
#include <cerrno>
#include <windows.h>

namespace kiv {

// A code page and whether its two-byte codes are held to GB2312's.
struct Iconv::Handle {
    UINT to;
    bool toGb2312;
    UINT from;
    bool fromGb2312;
};

namespace {

constexpr UINT kUtf8 = CP_UTF8;
constexpr UINT kGbk = 936;
constexpr UINT kGb18030 = 54936;

struct CodePage {
    UINT page = 0;
    bool gb2312 = false;
};

// iconv's names of the encodings the program meets, as code pages. GB2312 is
// code page 936 held to GB2312's cells; GB18030 falls back on 936 (its
// two-byte part) where the system lacks 54936.
std::optional<CodePage> codePageOf(const char* name) {
    const QByteArray n = QByteArray(name).toUpper();
    if (n == "UTF-8" || n == "UTF8") {
        return CodePage{kUtf8};
    }
    if (n == "GB2312" || n == "EUC-CN" || n == "EUCCN") {
        return CodePage{kGbk, true};
    }
    if (n == "GBK" || n == "CP936" || n == "MS936" || n == "WINDOWS-936") {
        return CodePage{kGbk};
    }
    if (n == "GB18030") {
        return CodePage{IsValidCodePage(kGb18030) ? kGb18030 : kGbk};
    }
    if (n == "ASCII" || n == "US-ASCII" || n == "ANSI_X3.4-1968") {
        return CodePage{20127};
    }
    if (n == "ISO-8859-1" || n == "LATIN1") {
        return CodePage{28591};
    }
    for (const char* prefix : {"CP", "WINDOWS-"}) {
        if (n.startsWith(prefix)) {
            bool ok = false;
            const uint page = n.mid(qstrlen(prefix)).toUInt(&ok);
            if (ok && IsValidCodePage(page)) {
                return CodePage{page};
            }
        }
    }
    return std::nullopt;
}

// The length of the character that starts at p in the code page: 0 when no
// character starts with that byte, more than left when it is cut short.
qsizetype characterLength(UINT page, const unsigned char* p, qsizetype left) {
    const unsigned char b = p[0];
    if (b < 0x80) {
        return 1;
    }
    if (page == kUtf8) {
        return b >= 0xC2 && b <= 0xDF   ? 2
               : b >= 0xE0 && b <= 0xEF ? 3
               : b >= 0xF0 && b <= 0xF4 ? 4
                                        : 0;
    }
    if (page == kGbk || page == kGb18030) {
        if (b == 0x80 || b == 0xFF) {
            return page == kGbk && b == 0x80 ? 1 : 0;
        }
        if (page == kGb18030 && left >= 2 && p[1] >= 0x30 && p[1] <= 0x39) {
            return 4;
        }
        return 2;
    }
    return IsDBCSLeadByteEx(page, b) ? 2 : 1;
}

// The UTF-16 of one character of the source, or nothing when it is no
// character there.
std::optional<std::wstring> decodeOne(const CodePage& cp, const unsigned char* p,
                                      qsizetype length) {
    if (cp.gb2312 && p[0] >= 0x80 && (length != 2 || !Gb2312Cells::assigned(p[0], p[1]))) {
        return std::nullopt;
    }
    wchar_t wide[4];
    const int n =
        MultiByteToWideChar(cp.page, MB_ERR_INVALID_CHARS, reinterpret_cast<const char*>(p),
                            static_cast<int>(length), wide, 4);
    if (n <= 0) {
        return std::nullopt;
    }
    return std::wstring(wide, static_cast<std::size_t>(n));
}

// The target's bytes of one character, or nothing when it has none.
std::optional<QByteArray> encodeOne(const CodePage& cp, const std::wstring& wide) {
    char bytes[16];
    BOOL usedDefault = FALSE;
    const bool plain = cp.page == kUtf8 || cp.page == kGb18030;
    const int n = WideCharToMultiByte(cp.page, plain ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(),
                                      static_cast<int>(wide.size()), bytes, sizeof bytes, nullptr,
                                      plain ? nullptr : &usedDefault);
    if (n <= 0 || usedDefault) {
        return std::nullopt;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    if (cp.gb2312 && b[0] >= 0x80 && (n != 2 || !Gb2312Cells::assigned(b[0], b[1]))) {
        return std::nullopt;
    }
    return QByteArray(bytes, n);
}

} // namespace

Iconv::Iconv(const char* to, const char* from) {
    const std::optional<CodePage> t = codePageOf(to);
    const std::optional<CodePage> f = codePageOf(from);
    if (!t || !f) {
        throw KivError(
            QCoreApplication::translate("Iconv", "the system cannot convert from %1 to %2")
                .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    }
    handle_ = std::make_unique<Handle>(Handle{t->page, t->gb2312, f->page, f->gb2312});
}

Iconv::~Iconv() = default;

// Character by character, so that a failure says where it stopped, as iconv does.
Iconv::Step Iconv::convert(const QByteArray& input, qsizetype offset) {
    const CodePage to{handle_->to, handle_->toGb2312};
    const CodePage from{handle_->from, handle_->fromGb2312};
    Step step;
    const auto* data = reinterpret_cast<const unsigned char*>(input.constData());
    qsizetype at = offset;
    while (at < input.size()) {
        const qsizetype left = input.size() - at;
        const qsizetype length = characterLength(from.page, data + at, left);
        if (length == 0) {
            step.stoppedBy = EILSEQ;
            break;
        }
        if (length > left) {
            step.stoppedBy = EINVAL;
            break;
        }
        const std::optional<std::wstring> wide = decodeOne(from, data + at, length);
        const std::optional<QByteArray> bytes = wide ? encodeOne(to, *wide) : std::nullopt;
        if (!bytes) {
            step.stoppedBy = EILSEQ;
            break;
        }
        step.output += *bytes;
        at += length;
    }
    step.used = at - offset;
    return step;
}

} // namespace kiv
