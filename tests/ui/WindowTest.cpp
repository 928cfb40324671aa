/*
 * Drives the window with key, mouse and focus events and direct widget calls, then checks what its
 * controls show, what the form's accessors return and which messages were reported. Each test
 * builds its own Window, finds controls by object name through get, acts on them, and reads the
 * outcome from the widgets, the form, the session or the recorded dialogs. Runs are counted by the
 * wrong-model message, so a count is meaningful while no model is chosen. Tests that type or
 * follow the focus first wait in showActive, because keyboard focus needs an active window. A few
 * helpers list the GB2312 characters and check how they are drawn.
 */
#include "WidgetTestHelpers.h"
#include "common/Gb2312.h"
#include "common/KivError.h"
#include "common/TextRules.h"
#include "run/FixedPortChoices.h"
#include "run/MeterSession.h"
#include "support/ScriptedDialogs.h"
#include "support/SimulatedMeter.h"
#include "ui/FieldHint.h"
#include "ui/Unit1.h"
#include "ui/UpDown.h"
#include "ui/WindowProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kiv;
using kiv::test::control;
using kiv::test::showsWhole;
using kiv::test::typeText;

namespace {

// Compared for exact equality by runs() and by the typed-entry test, so a change to the form's
// wording has to be made here too, or the runs count as zero.
const QString kBadModel = QStringLiteral("出错!仪表类型不正确");

// The window over a session with no table and no meter: a run started with
// no model chosen says so and does nothing else, which counts the runs.
struct Window {
    // Maps COM1 to a path with no device behind it, so that a test choosing COM1 with valid
    // settings gets as far as opening the port and fails there predictably, whatever hardware the
    // machine has.
    static RunConfig config() {
        RunConfig c;
        c.portMap = [] {
            PortMap map;
            map.set(TComPortNumber::pnCOM1, QStringLiteral("/nonexistent/ttyKIV"));
            return map;
        };
        return c;
    }

    // The order of these members matters. The program is built with the dialogs and so must come
    // after them and be destroyed before them; session and form are references obtained from the
    // program and need it to exist first.
    test::ScriptedDialogs dialogs;
    WindowProgram program{dialogs, config()};
    MeterSession& session = program.session();
    TForm1& form = program.form();

    // Counts recorded messages whose whole text equals kBadModel. A run started with a model
    // chosen ends in another message, or none, and is not counted here.
    int runs() const { return static_cast<int>(dialogs.texts().count(kBadModel)); }

    // A missing control is recorded as a failure but null is still returned, because the ASSERT
    // macros cannot be used in a function that returns a value. Callers that go on to use the
    // pointer in a loop over names add their own ASSERT.
    template <class W> W* get(const char* name) {
        W* w = control<W>(form, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The window has to be shown before it can become active, and activation arrives through the
    // event loop, hence the wait. Returns false on a timeout; callers assert on it, since without
    // an active window QApplication::focusWidget() is null and key tests would mean nothing.
    bool showActive() {
        form.show();
        QApplication::setActiveWindow(&form);
        return QTest::qWaitForWindowActive(&form);
    }

    // The window's controls by name, so that the names themselves are tested.
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
    QCheckBox* check(const char* name) { return get<QCheckBox>(name); }
    QComboBox* combo(const char* name) { return get<QComboBox>(name); }
};

// Reads the text through the base class that owns it: the QAbstractButton branch serves push
// buttons, check boxes and radio buttons alike.
QString shownText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return b->text();
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        return g->title();
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        return e->text();
    }
    // A marker rather than an empty string: some fields are expected to be empty, and a widget of
    // an unforeseen type would otherwise pass as one of them.
    return QStringLiteral("<no text>");
}

// The named control that has (or contains) the keyboard focus.
QString focusedName(const QStringList& names) {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (names.contains(w->objectName())) {
            return w->objectName();
        }
    }
    return QStringLiteral("<none>");
}

// The window's fields (edits and combo boxes) and buttons (check boxes too),
// other than except, that lie under area.
QStringList controlsUnder(const QWidget& form, const QRect& area, const QWidget* except) {
    // Collects names instead of returning a yes or no, so that a failed comparison with an empty
    // list prints which controls are covered.
    QStringList names;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        // The line edit inside an editable combo box is left out because the combo box around it
        // is already counted; otherwise one box would be listed twice.
        const bool control = qobject_cast<const QComboBox*>(w) != nullptr ||
                             qobject_cast<const QAbstractButton*>(w) != nullptr ||
                             (qobject_cast<const QLineEdit*>(w) != nullptr &&
                              qobject_cast<const QComboBox*>(w->parentWidget()) == nullptr);
        // Positions are mapped into the form's coordinates because the controls may have different
        // parents. Hidden controls are passed over, and an overlap of a single pixel is enough to
        // be listed.
        if (control && w != except && w->isVisible() &&
            QRect(w->mapTo(&form, QPoint(0, 0)), w->size()).intersects(area)) {
            names << w->objectName();
        }
    }
    return names;
}

// Parallel to kFieldChecks: index i names a field and the check box that unlocks it. The order is
// relied on elsewhere, where 0 is read through nameText(), 1 through unitText() and 2 through
// printUnitText().
const char* const kFields[] = {"shownameEdit", "showunitEdit", "puedit"};
const char* const kFieldChecks[] = {"shownamecb", "showunitcb", "pucb"};

// Every character of GB2312, in code order.
QStringList gb2312Characters() {
    // Tries all 94 × 94 = 8836 pairs of bytes from A1 to FE and keeps those that Gb2312 does not
    // report as invalid. The drawing test expects 7445 of them to remain.
    QStringList all;
    for (int lead = 0xA1; lead <= 0xFE; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            // The casts are needed because brace initialisation refuses to narrow an int to a
            // char.
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            // The length is given explicitly, as the two-byte array has no terminating zero for
            // QByteArray to stop at.
            const QByteArray code(pair, 2);
            if (!Gb2312::firstInvalidCode(code)) {
                all << Gb2312::decode(code);
            }
        }
    }
    return all;
}

// Whether text set in the font leaves ink for every glyph, as a widget draws
// it: with the fonts Qt falls back on for what the font itself lacks.
bool inked(const QString& text, const QFont& font) {
    // A QTextLayout yields glyphs after a line has been created between beginLayout() and
    // endLayout(). Going through the layout, not the raw font, is what brings in the fallback
    // fonts.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Text that produced no glyph at all, an empty string for one, counts as not drawn; the loops
    // below would otherwise find nothing wrong with it.
    if (runs.isEmpty()) {
        return false;
    }
    for (const QGlyphRun& run : runs) {
        for (const quint32 glyph : run.glyphIndexes()) {
            // The glyph is looked up in the run's own font, which may be a fallback font; glyph
            // indexes have no meaning in any other font.
            const QImage mask = run.rawFont().alphaMapForGlyph(glyph);
            bool ink = false;
            // The rows are scanned until the first non-zero coverage byte, so a normal glyph is
            // settled after a few rows and a blank one is read to the end.
            for (int y = 0; y < mask.height() && !ink; ++y) {
                const uchar* line = mask.constScanLine(y);
                ink = std::any_of(line, line + mask.bytesPerLine(), [](uchar b) { return b != 0; });
            }
            if (glyph == 0 || !ink) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Checks name and text as a pair, so that a control found under the right name but with another's
// caption fails. Renaming a control in the form breaks the lookup here first.
TEST(Window, ControlsCarryTheirNamesAndTexts) {
    Window w;
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"GroupBox1", "端口设置"},
        {"portLabel", "串口："},
        {"baudLabel", "波特率："},
        {"dataBitsLabel", "数据位："},
        {"stopBitsLabel", "停止位："},
        {"parityLabel", "检验类型："},
        {"hwhand", "流控设置"},
        {"hwhandItem0", "RTSON"},
        {"hwhandItem1", "RTS/CTS"},
        {"swhand", "XonOff"},
        {"GroupBox3", "信号设置"},
        {"DTRcb", "DTR"},
        {"RTScb", "RTS"},
        {"Btnopencom", "打开端口"},
        {"btnpop", "执行设置"},
        {"btnclear", "清除"},
        {"btnquit", "退出"},
        {"GroupBox4", "仪表显示操作"},
        {"Label3", "仪表类型："},
        {"sbhLabel", "设备号："},
        {"sbhedit", "0"},
        {"tdLabel", "通道："},
        {"tdedit", "0"},
        {"shownamecb", "显示名称："},
        {"shownameEdit", ""},
        {"showunitcb", "显示单位："},
        {"showunitEdit", ""},
        {"pucb", "打印单位："},
        {"puedit", ""},
        {"Label1", "仪表正在显示和保存设置，请稍候......"},
    };
    for (const auto& c : cases) {
        const QWidget* widget = w.get<QWidget>(c.name);
        // Stops the test before shownText is given a null pointer; get has already recorded which
        // name was missing.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("KIV仪表显示"));
    EXPECT_EQ(w.form.pos(), QPoint(129, 38));
    // swhand sits over the flow-control frame but belongs to the panel.
    EXPECT_EQ(w.get<QWidget>("swhand")->parentWidget()->objectName(), QStringLiteral("Panel1"));
    for (const char* name : {"Panel2", "Panel3"}) {
        EXPECT_EQ(w.get<QWidget>(name)->width(), 3) << name;
    }
}

// The order of the entries is part of the contract, as the settings are read by position: index 9
// of cmbb1 gives port 10. The ninth and tenth port entries are spelled with the digit zero, and
// tests that type or compare them must use that spelling.
TEST(Window, ComboBoxesListTheirEntriesInOrderWithNoneChosen) {
    Window w;
    const struct {
        const char* name;
        QStringList entries;
    } cases[] = {
        {"cmbb1",
         {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "C0M9", "C0M10", "COM11",
          "COM12", "COM13", "COM14", "COM15", "COM16"}},
        {"cmbb2",
         {"110bps", "300bps", "600bps", "1200bps", "2400bps", "4800bps", "9600bps", "14400bps",
          "19200bps", "38400bps", "56000bps", "57600bps", "115200bps"}},
        {"cmbb3", {"5bits", "6bits", "7bits", "8bits"}},
        {"cmbb4", {"1bit", "1.5bits", "2bits"}},
        {"cmbb5", {"无", "奇校验", "偶校验", "循环冗余校验（CRC）", "Mark"}},
        {"showmodeccb",
         {"横式 VFD 128×64 mm", "竖式 VFD 128×64 mm", "横式 LCD 160×100mm", "竖式 LCD 160×100mm"}},
    };
    for (const auto& c : cases) {
        QComboBox* combo = w.combo(c.name);
        ASSERT_NE(combo, nullptr);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i) {
            entries << combo->itemText(i);
        }
        EXPECT_EQ(entries, c.entries) << c.name;
        // Index -1 is Qt's value for no current entry, which the form's accessors report as
        // nullopt for port and model.
        EXPECT_EQ(combo->currentIndex(), -1) << c.name;
        EXPECT_TRUE(combo->isEditable()) << c.name;
        // With NoInsert, confirming a text that matches no entry does not add it to the list, so
        // positions keep their meaning.
        EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert) << c.name;
    }
}

// Typing without Enter changes what a box shows but not its current index. For each setting the
// command must then go by the shown text: with "9bits" typed into cmbb3, the port button reports
// wrong data bits although a valid entry is still current underneath.
TEST(Window, TextTypedIntoAComboBoxThatIsNoEntryLeavesItWithoutAChoice) {
    const QString port = QStringLiteral("Kiv_仪表显示设置程序!");
    const struct {
        const char* box;
        const char* typed;
        const char* button;
        QString message;
        QString caption;
    } cases[] = {
        {"cmbb1", "COM17", "Btnopencom", QStringLiteral("无法打开串口!端口号设置不正确"), port},
        {"cmbb2", "9601bps", "Btnopencom", QStringLiteral("无法打开串口!波特率设置不正确"), port},
        {"cmbb3", "9bits", "Btnopencom", QStringLiteral("无法打开串口!数据位设置不正确"), port},
        {"cmbb4", "3bits", "Btnopencom", QStringLiteral("无法打开串口!停止位设置不正确"), port},
        {"cmbb5", "CRC", "Btnopencom", QStringLiteral("无法打开串口!校验设置不正确"), port},
        {"showmodeccb", "VFD", "btnpop", kBadModel, QStringLiteral("Kiv_仪表显示设置程序")},
    };
    for (const auto& c : cases) {
        Window w;
        ASSERT_TRUE(w.showActive());
        // Exactly one message is expected per case, the one about the box typed into, so the other
        // settings have to hold acceptable choices before the typing starts.
        test::chooseWorkingLine(w.form);
        QComboBox* box = w.combo(c.box);
        const int before = box->currentIndex();
        box->lineEdit()->setFocus(Qt::OtherFocusReason);
        // Selecting the old text makes the keys replace it. Without this they would be inserted
        // into the entry already shown, and the assertion on currentText() below would stop the
        // case.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QString::fromUtf8(c.typed));
        ASSERT_EQ(box->currentText(), QString::fromUtf8(c.typed)) << c.box;
        QTest::mouseClick(w.get<QPushButton>(c.button), Qt::LeftButton);
        // The box kept its old entry underneath; what it shows counts.
        EXPECT_EQ(box->currentIndex(), before) << c.box;
        // Asserted, not merely expected, because the next lines index into the list.
        ASSERT_EQ(w.dialogs.messages.size(), 1) << c.box;
        EXPECT_EQ(w.dialogs.messages[0].text, c.message) << c.box;
        EXPECT_EQ(w.dialogs.messages[0].caption, c.caption) << c.box;
        EXPECT_FALSE(w.session.portOpen()) << c.box;
        EXPECT_EQ(box->currentText(), QString::fromUtf8(c.typed)) << c.box;
    }
}

// Contrasts typed and confirmed text. Entry 0, COM1, stays current while "C0M10" is being typed,
// so shown text and current entry disagree and port() gives no port; Return then selects the
// matching entry, index 9, which is port 10.
TEST(Window, AnEntrysTextTypedAndConfirmedChoosesThatEntry) {
    Window w;
    ASSERT_TRUE(w.showActive());
    QComboBox* box = w.combo("cmbb1");
    box->setCurrentIndex(0);
    box->lineEdit()->setFocus(Qt::OtherFocusReason);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("C0M10"));
    // Typed, not yet confirmed: the box shows no entry's own text for COM1.
    EXPECT_EQ(w.form.port(), std::nullopt);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->currentIndex(), 9);
    EXPECT_EQ(w.form.port(), TComPortNumber::pnCOM10);
}

TEST(Window, ReadOnlyFieldsLookReadOnly) {
    Window w;
    // QPalette::Base is the colour behind the text of a line edit, so it tells what the user sees,
    // whereas isReadOnly() would tell only how the field behaves.
    const auto face = [](const QLineEdit* e) { return e->palette().color(QPalette::Base); };
    const QColor writable = w.form.palette().color(QPalette::Base);
    const QColor locked = w.form.palette().color(QPalette::Window);
    // A precondition of the test: if the palette used one colour for both roles, the comparisons
    // below could not tell a locked field from a writable one.
    ASSERT_NE(writable, locked);
    for (const char* name : {"sbhedit", "tdedit", "shownameEdit", "showunitEdit", "puedit"}) {
        EXPECT_EQ(face(w.edit(name)), locked) << name;
    }
    // Each box is clicked twice, to see the colour follow in both directions. The device number
    // and channel fields have no such box and are checked in the locked state alone.
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        w.check(kFieldChecks[i])->click();
        EXPECT_EQ(face(w.edit(kFields[i])), writable) << kFields[i];
        w.check(kFieldChecks[i])->click();
        EXPECT_EQ(face(w.edit(kFields[i])), locked) << kFields[i];
    }
}

TEST(Window, ChoicesAndPreviewsSitInsideTheirFrames) {
    Window w;
    const QWidget* panel = w.get<QWidget>("Panel1");
    // Controls and frames have different parents, so their rectangles are compared in the
    // coordinates of Panel1, a common ancestor.
    const auto inPanel = [panel](const QWidget* c) {
        return QRect(c->mapTo(panel, QPoint(0, 0)), c->size());
    };
    // Uses the contents rectangle, which leaves out the group box's border and title, so that a
    // member lying over the title counts as outside.
    const auto frameOf = [&](const char* group) {
        const auto* box = w.get<QGroupBox>(group);
        return box->contentsRect().translated(box->mapTo(panel, QPoint(0, 0)));
    };
    // Membership here is by position, not by parent: swhand is a child of Panel1 but must still
    // appear within the hwhand frame.
    const struct {
        const char* group;
        QList<const char*> members;
    } cases[] = {
        {"hwhand", {"hwhandItem0", "hwhandItem1", "swhand"}},
        {"GroupBox3", {"DTRcb", "RTScb"}},
        {"GroupBox4", {"namePreview", "unitPreview"}},
    };
    // The larger of the check box and radio button indicators in the current style. A control
    // lower than this would have its indicator cut off.
    const int indicator =
        std::max(w.form.style()->pixelMetric(QStyle::PM_IndicatorHeight),
                 w.form.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight));
    for (const auto& c : cases) {
        for (const char* member : c.members) {
            const QWidget* control = w.get<QWidget>(member);
            EXPECT_TRUE(frameOf(c.group).contains(inPanel(control)))
                << member << " lies outside the frame of " << c.group;
            EXPECT_GE(control->height(), indicator) << member;
        }
    }
    // The button row lies below the signal frame and above the meter group.
    for (const char* button : {"Btnopencom", "btnpop", "btnclear", "btnquit"}) {
        const QRect b = inPanel(w.get<QWidget>(button));
        EXPECT_GE(b.top(), inPanel(w.get<QWidget>("GroupBox3")).bottom()) << button;
        EXPECT_LE(b.bottom(), inPanel(w.get<QWidget>("GroupBox4")).top()) << button;
    }
}

// Pins the state that other tests start from without setting it up: nothing ticked, no entry
// chosen, fields locked, panel at 218.
TEST(Window, StartsUntickedEmptyAndReadOnlyWithThePanelAt218) {
    Window w;
    for (const char* name : {"swhand", "DTRcb", "RTScb", "shownamecb", "showunitcb", "pucb",
                             "hwhandItem0", "hwhandItem1"}) {
        EXPECT_FALSE(w.get<QAbstractButton>(name)->isChecked()) << name;
    }
    for (const char* name : {"sbhedit", "tdedit", "shownameEdit", "showunitEdit", "puedit"}) {
        EXPECT_TRUE(w.edit(name)->isReadOnly()) << name;
    }
    for (const char* name : kFields) {
        const QFont font = w.edit(name)->font();
        EXPECT_TRUE(font.bold()) << name;
        EXPECT_EQ(font.pointSize(), 10) << name;
    }
    for (const char* name : {"Btnopencom", "btnpop", "btnclear", "btnquit"}) {
        EXPECT_EQ(w.get<QPushButton>(name)->font().pointSize(), 10) << name;
    }
    // The range 0 to 64 is also what the clamping cases at the end of InterfacesReadTheControls
    // rest on.
    auto* bar = w.get<QProgressBar>("ProgressBar1");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 64);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->geometry(), QRect(1, 202, 484, 16));
    EXPECT_EQ(w.get<QWidget>("Panel1")->geometry(), QRect(0, 0, 488, 218));
    // The wait label starts at y = 220, just below the 218 high panel, and ends at 233. It is
    // therefore hidden by clipping alone and comes into view when the panel grows to 238.
    EXPECT_EQ(w.get<QWidget>("Label1")->geometry(), QRect(239, 220, 259, 13));
    EXPECT_TRUE(w.get<QLabel>("Label1")->font().bold());
    EXPECT_EQ(w.form.size(), QSize(488, 218));

    // The interfaces read the same start state.
    EXPECT_EQ(w.form.model(), std::nullopt);
    // With nothing chosen the port is nullopt, while the flow control has a value of its own,
    // hhNone, for neither radio button ticked.
    EXPECT_EQ(w.form.port(), std::nullopt);
    EXPECT_EQ(w.form.hwHandShaking(), THWHandShaking::hhNone);
    EXPECT_EQ(w.form.deviceNumberText(), QStringLiteral("0"));
    EXPECT_EQ(w.form.channelText(), QStringLiteral("0"));
    EXPECT_EQ(w.form.panelHeight(), 218);
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

TEST(Window, TabWalksTheControlsInOrderAndReachingBtnpopStartsOneRun) {
    Window w;
    const QStringList order = {
        "cmbb1",      "cmbb2",        "cmbb3",    "cmbb4",  "cmbb5",       "DTRcb",
        "RTScb",      "showmodeccb",  "sbhedit",  "tdedit", "shownamecb",  "shownameEdit",
        "showunitcb", "showunitEdit", "pucb",     "puedit", "hwhandItem0", "swhand",
        "Btnopencom", "btnpop",       "btnclear", "btnquit"};
    ASSERT_TRUE(w.showActive());
    w.combo("cmbb1")->setFocus(Qt::OtherFocusReason);
    // The starting control is recorded before the first key, so 21 Tab presses complete the list
    // of 22.
    QStringList visited = {focusedName(order)};
    // Starts at -1 so that a walk that does not reach btnpop differs from one that reaches it
    // without starting a run.
    int runsOnBtnpop = -1;
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedName(order);
        if (visited.back() == QStringLiteral("btnpop")) {
            // Taken at the moment of arrival. Together with the total after the walk it shows that
            // the one run came from reaching btnpop, not from an earlier stop or from tabbing on
            // past it.
            runsOnBtnpop = w.runs();
        }
    }
    EXPECT_EQ(visited, order);
    EXPECT_EQ(runsOnBtnpop, 1);
    EXPECT_EQ(w.runs(), 1);
}

// Follows the run count through the ways btnpop can gain the focus. Tab onto it and a click each
// add one; focus that returns with the window, closes a popup or is handed over by a disabled
// neighbour adds none. The count is cumulative, so the order of the steps matters.
TEST(Window, BtnpopStartsOneRunPerClickOrKeyboardMoveOntoIt) {
    Window w;
    ASSERT_TRUE(w.showActive());
    auto* btnpop = w.get<QPushButton>("btnpop");
    auto* open = w.get<QPushButton>("Btnopencom");

    open->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(open, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), btnpop);
    EXPECT_EQ(w.runs(), 1);
    // Backtab leaves btnpop for the port button, which starts nothing; the Tab that follows is a
    // new arrival and brings the count from 1 to 2.
    QTest::keyClick(btnpop, Qt::Key_Backtab);
    QTest::keyClick(open, Qt::Key_Tab);
    EXPECT_EQ(w.runs(), 2);

    // A mouse press gives the focus and then clicks: one run, not two.
    open->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(btnpop, Qt::LeftButton);
    EXPECT_EQ(w.runs(), 3);

    // The focus coming back with the window, after a message box say, is no move onto it.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(btnpop, &back);
    QFocusEvent popup(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(btnpop, &popup);
    EXPECT_EQ(w.runs(), 3);

    // Locking the focused port button for a run hands the focus on without a run.
    open->setFocus(Qt::OtherFocusReason);
    // Qt moves the focus on when the focused widget is disabled, and btnpop is next in the tab
    // order. If that were taken for a keyboard move, locking the controls for a run would itself
    // start another.
    w.form.setSending(true);
    EXPECT_FALSE(open->isEnabled());
    w.form.setSending(false);
    EXPECT_TRUE(open->isEnabled());
    EXPECT_EQ(w.runs(), 3);
}

// Combines four buttons with both Enter keys, each in a fresh window, as a press leaves messages,
// emptied fields or a closed window behind.
TEST(Window, EnterAndTheKeypadsEnterPressTheFocusedButtonOnce) {
    const struct {
        const char* button;
        // Decides from the window's state whether the press took effect. For Btnopencom and btnpop
        // the message list must hold exactly one entry, so a second press by the repeated key
        // would fail.
        std::function<bool(Window&)> pressed;
    } buttons[] = {
        {"Btnopencom",
         [](Window& w) {
             return w.dialogs.texts() ==
                    QStringList{QStringLiteral("无法打开串口!端口号设置不正确")};
         }},
        {"btnpop", [](Window& w) { return w.runs() == 1 && w.dialogs.messages.size() == 1; }},
        {"btnclear", [](Window& w) { return w.edit("shownameEdit")->text().isEmpty(); }},
        {"btnquit", [](Window& w) { return !w.form.isVisible(); }},
    };
    // The keypad's Enter is a different key code from Return and carries the keypad modifier, so
    // both have to be sent.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> enters[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& b : buttons) {
        for (const auto& [key, modifiers] : enters) {
            Window w;
            ASSERT_TRUE(w.showActive());
            // Gives btnclear something to empty; the field starts out empty, and its check would
            // otherwise pass without any press.
            w.edit("shownameEdit")->setText(QStringLiteral("ab"));
            auto* button = w.get<QPushButton>(b.button);
            // Focus given with this reason does not start a run on btnpop, which leaves the key
            // press as the one source of the expected message.
            button->setFocus(Qt::OtherFocusReason);
            // Held down: the key repeats, the button is pressed once.
            QTest::keyPress(button, key, modifiers);
            // The last argument marks the event as an auto-repeat, as the keyboard sends while a
            // key is held down.
            QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
            QApplication::sendEvent(button, &repeat);
            QTest::keyRelease(button, key, modifiers);
            EXPECT_TRUE(b.pressed(w))
                << b.button << " " << key << ": " << w.dialogs.texts().join(u'|').toStdString();
        }
    }
}

TEST(Window, EveryGb2312CharacterIsDrawnInTheTextFields) {
    const QStringList characters = gb2312Characters();
    // Guards the check below: had the list come out short or empty, the test would pass without
    // having looked at the characters.
    ASSERT_EQ(characters.size(), 7445);
    Window w;
    // Fields with an equal font are skipped, since a pass renders thousands of glyphs and would
    // give the same answer again.
    QList<QFont> checked;
    for (const char* name : kFields) {
        const QFont font = w.edit(name)->font();
        if (checked.contains(font)) {
            continue;
        }
        checked << font;
        // Failures are gathered and reported together with their code points, so one run shows the
        // full extent of a missing font.
        QStringList blank;
        for (const QString& c : characters) {
            // The ideographic space (A1A1) is blank by nature.
            if (!c.front().isSpace() && !inked(c, font)) {
                blank << c + u' ' + Gb2312::codePoint(c);
            }
        }
        EXPECT_TRUE(blank.isEmpty()) << name << " in " << font.toString().toStdString() << ": "
                                     << blank.join(u' ').toStdString();
    }
}

// Four bytes of the widest characters: the field shows them all at once.
TEST(Window, TheWidestTextsShowWholeInTheTextFields) {
    Window w;
    for (const char* name : kFields) {
        QLineEdit* edit = w.edit(name);
        const QFontMetrics metrics(edit->font());
        // Measures in the field's own font, as the widest character in one font need not be the
        // widest in another.
        const auto widest = [&metrics](const QStringList& characters) {
            return *std::max_element(
                characters.begin(), characters.end(), [&](const QString& a, const QString& b) {
                    return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
                });
        };
        QStringList ascii;
        // From 21 to 7E hexadecimal: the printable ASCII characters without the space.
        for (char c = 0x21; c < 0x7F; ++c) {
            ascii << QString(QLatin1Char(c));
        }
        const QString letter = widest(ascii);
        const QString hanzi = widest(gb2312Characters());
        // Each text is four bytes long in GB2312, where a hanzi takes two and a letter one: 4 × 1,
        // 2 × 2, and 2 + 1 + 1 in both orders. The mixed ones are tried both ways because the
        // character at either edge affects what fits.
        for (const QString& text : {letter.repeated(4), hanzi.repeated(2), hanzi + letter + letter,
                                    letter + letter + hanzi}) {
            EXPECT_TRUE(showsWhole(edit, text)) << name << " " << text.toStdString();
        }
    }
}

TEST(Window, UpDownsStepFrom0To100WithoutWrapAround) {
    for (const auto& [upDownName, editName] :
         {std::pair{"UpDown1", "sbhedit"}, std::pair{"UpDown2", "tdedit"}}) {
        Window w;
        auto* upDown = w.get<UpDown>(upDownName);
        QLineEdit* edit = w.edit(editName);
        ASSERT_TRUE(upDown && edit);
        QToolButton* up = upDown->upButton();
        QToolButton* down = upDown->downButton();
        // Buttons that took the focus would add stops to the tab order and pull the focus out of
        // the field on a click.
        EXPECT_EQ(up->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(upDown->focusPolicy(), Qt::NoFocus);

        // The value starts at 0, so a step down must leave it there and not wrap round to 100.
        down->click();
        EXPECT_EQ(edit->text(), QStringLiteral("0")) << editName;
        up->click();
        EXPECT_EQ(edit->text(), QStringLiteral("1")) << editName;
        // The value is 1 at this point; 120 more steps would give 121 without a limit, and it must
        // stop at 100.
        for (int i = 0; i < 120; ++i) {
            up->click();
        }
        EXPECT_EQ(edit->text(), QStringLiteral("100")) << editName;
        // The arrow keys go to the field itself, which is read-only for typing but still steps the
        // value, within the same limits as the buttons.
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(edit->text(), QStringLiteral("100")) << editName;
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(edit->text(), QStringLiteral("99")) << editName;
        for (int i = 0; i < 120; ++i) {
            QTest::keyClick(edit, Qt::Key_Down);
        }
        EXPECT_EQ(edit->text(), QStringLiteral("0")) << editName;
        // Each step sets the field's text, which is checked against the device number's range of 0
        // to 255; the range of 0 to 100 must not set off that message.
        EXPECT_TRUE(w.dialogs.messages.isEmpty()) << editName;
    }
}

TEST(Window, TextFieldsTakeFourBytesOfGb2312AndRefuseOtherCharactersWithAHint) {
    // The limit counts GB2312 bytes, not characters: in "中ab文" the first three take 2 + 1 + 1 = 4,
    // so the last is refused. A refusal drops that character and typing goes on, as "a€b" leaves
    // "ab". hintPart is a piece of text the hint must contain, either the limit or the refused
    // character. The byte strings are split before "ab" because those letters would otherwise be
    // read as part of the hexadecimal escape.
    const struct {
        const char* typed; // UTF-8
        const char* kept;
        QByteArray bytes;
        const char* hintPart; // nullptr: no refusal
    } cases[] = {
        {"中文", "中文", "\xD6\xD0\xCE\xC4", nullptr},
        {"abcd", "abcd", "abcd", nullptr},
        {"中ab", "中ab",
         "\xD6\xD0"
         "ab",
         nullptr},
        {"中文a", "中文", "\xD6\xD0\xCE\xC4", "4"},
        {"abcde", "abcd", "abcd", "4"},
        {"中ab文", "中ab",
         "\xD6\xD0"
         "ab",
         "4"},
        {"a€b", "ab", "ab", "€"},
        {"한", "", "", "한"},
        {"😀x", "x", "x", "😀"},
    };
    for (std::size_t field = 0; field < std::size(kFields); ++field) {
        for (const auto& c : cases) {
            Window w;
            ASSERT_TRUE(w.showActive());
            // The fields start read-only, so the box has to be ticked before keys can have an
            // effect.
            w.check(kFieldChecks[field])->click();
            QLineEdit* edit = w.edit(kFields[field]);
            edit->setFocus(Qt::OtherFocusReason);
            typeText(edit, QString::fromUtf8(c.typed));
            const std::string what = std::string(kFields[field]) + " " + c.typed;
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept)) << what;
            // Picks the accessor by the field's index in kFields; the bytes read are GB2312,
            // whereas the table gives the characters in UTF-8.
            const QByteArray bytes = field == 0   ? w.form.nameText()
                                     : field == 1 ? w.form.unitText()
                                                  : w.form.printUnitText();
            EXPECT_EQ(bytes, c.bytes) << what;
            // The print unit takes only single-byte characters, which the
            // field says at once; the run's own check refuses the rest.
            const bool printUnitHint = field == 2 && c.hintPart == nullptr &&
                                       QString::fromUtf8(c.kept) != QString::fromLatin1(c.kept);
            // The comparison of the UTF-8 and Latin-1 readings above detects a kept text with
            // multi-byte characters: "中" is three bytes in UTF-8 and reads as three characters in
            // Latin-1, while "ab" reads the same both ways. A refusal takes precedence, so the
            // print hint is expected where nothing was refused.
            const FieldHint& hint = w.form.fieldHint();
            if (c.hintPart != nullptr || printUnitHint) {
                EXPECT_TRUE(hint.isVisible()) << what;
                const QString part =
                    printUnitHint ? QStringLiteral("不能打印") : QString::fromUtf8(c.hintPart);
                EXPECT_TRUE(hint.text().contains(part))
                    << what << ": " << hint.text().toStdString();
                // One hint serves the three fields, so it must also say which field it belongs to.
                EXPECT_EQ(hint.field(), edit) << what;
                // Inside the window, and over no other field and no button.
                EXPECT_TRUE(w.form.rect().contains(hint.geometry())) << what;
                // The field being typed into is excepted, as the hint may touch it.
                EXPECT_EQ(controlsUnder(w.form, hint.geometry(), edit), QStringList()) << what;
            } else {
                EXPECT_FALSE(hint.isVisible()) << what;
            }
        }
    }
}

// A commit is accepted or refused as a whole. After "中" two bytes are used; "한" is not in GB2312;
// "文a" would make 2 + 2 + 1 = 5 bytes and is dropped entirely, where the same characters typed one
// by one would have left "中文".
TEST(Window, InputMethodCommitsAreCheckedLikeKeys) {
    Window w;
    ASSERT_TRUE(w.showActive());
    w.check("shownamecb")->click();
    QLineEdit* edit = w.edit("shownameEdit");
    edit->setFocus(Qt::OtherFocusReason);
    for (const char* commit : {"中", "한", "文a"}) {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(commit));
        QApplication::sendEvent(edit, &event);
    }
    EXPECT_EQ(edit->text(), QStringLiteral("中"));
}

TEST(Window, FieldTextsThatAreNotGb2312NeverReachTheLogic) {
    Window w;
    // setText bypasses the checks made on typed and committed text, so this is how a foreign
    // character can get into the field. The accessor then throws instead of returning substitute
    // bytes to the caller.
    w.edit("shownameEdit")->setText(QStringLiteral("€"));
    EXPECT_THROW(w.form.nameText(), KivError);
}

TEST(Window, CheckBoxesUnlockTheirFieldAndKeepTheText) {
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        Window w;
        QCheckBox* check = w.check(kFieldChecks[i]);
        QLineEdit* edit = w.edit(kFields[i]);
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_TRUE(check->isChecked()) << kFieldChecks[i];
        EXPECT_FALSE(edit->isReadOnly()) << kFields[i];
        // Text set while the field is unlocked must survive locking it again; unticking controls
        // editing and does not clear.
        edit->setText(QStringLiteral("ab"));
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_TRUE(edit->isReadOnly()) << kFields[i];
        EXPECT_EQ(edit->text(), QStringLiteral("ab")) << kFields[i];
        // Only its own field changes.
        for (const char* other : kFields) {
            // Comparing pointers is enough here, as both come from the same array.
            if (other != kFields[i]) {
                EXPECT_TRUE(w.edit(other)->isReadOnly()) << other;
            }
        }
    }
}

TEST(Window, ClearEmptiesTheThreeFieldsReadOnlyOrNotAndChangesNothingElse) {
    Window w;
    // One box is ticked so that the clearing is seen on a writable field and on two read-only
    // ones, and so that a change to the tick would be noticed.
    w.check("shownamecb")->click();
    for (const char* name : kFields) {
        w.edit(name)->setText(QStringLiteral("ab"));
    }
    w.get<QPushButton>("btnclear")->click();
    for (const char* name : kFields) {
        EXPECT_TRUE(w.edit(name)->text().isEmpty()) << name;
    }
    EXPECT_TRUE(w.check("shownamecb")->isChecked());
    EXPECT_FALSE(w.edit("shownameEdit")->isReadOnly());
    EXPECT_TRUE(w.edit("showunitEdit")->isReadOnly());
    EXPECT_EQ(w.edit("sbhedit")->text(), QStringLiteral("0"));
}

// The check runs as soon as the text changes, with no confirmation. Surrounding spaces do not
// count, so " 7 " is accepted and " 300 " reported, and in both cases the text stays as entered.
// The limit of 255 is wider than the 100 that the arrows reach.
TEST(Window, DeviceNumberOutsideZeroTo255IsReportedAndTheTextKept) {
    const struct {
        const char* text;
        bool outOfRange;
    } cases[] = {{"-1", true},   {"256", true},  {" 300 ", true}, {"0", false},
                 {"255", false}, {" 7 ", false}, {"100", false}};
    for (const auto& c : cases) {
        Window w;
        w.edit("sbhedit")->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(w.edit("sbhedit")->text(), QString::fromUtf8(c.text));
        if (!c.outOfRange) {
            EXPECT_TRUE(w.dialogs.messages.isEmpty()) << c.text;
            continue;
        }
        ASSERT_EQ(w.dialogs.messages.size(), 1) << c.text;
        EXPECT_EQ(w.dialogs.messages[0].text, QStringLiteral("设备号越界!"));
        EXPECT_EQ(w.dialogs.messages[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
        EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Error);
    }
}

// Text that cannot be read as a number takes another path than a number out of range: the message
// carries the standard report's caption and quotes the offending text, here "1a".
TEST(Window, DeviceNumberThatIsNoNumberGoesToTheStandardReport) {
    Window w;
    w.edit("sbhedit")->setText(QStringLiteral("1a"));
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].caption, QStringLiteral("KIV仪表通讯软件"));
    EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(w.dialogs.messages[0].text.contains(QStringLiteral("1a")))
        << w.dialogs.messages[0].text.toStdString();
}

TEST(Window, WaitLabelShowsOnlyWhileThePanelIs238AndTheWindowFollowsThePanel) {
    Window w;
    ASSERT_TRUE(w.showActive());
    auto* label = w.get<QLabel>("Label1");
    // visibleRegion() accounts for clipping. The label may count as visible to Qt while lying
    // below the window's edge, so isVisible() would not answer the question.
    EXPECT_TRUE(label->visibleRegion().isEmpty());

    w.form.showPanel(RunView::Panel::Sending);
    EXPECT_EQ(w.form.panelHeight(), 238);
    EXPECT_EQ(w.form.size(), QSize(488, 238));
    EXPECT_FALSE(label->visibleRegion().isEmpty());
    // The label is 259 wide from x = 239, so its last pixel is 497, past the 488 wide panel.
    // Taking 11 off the right edge gives 486, which fits; the test thus asks for the label's full
    // height and all but that strip of its width.
    EXPECT_TRUE(
        w.get<QWidget>("Panel1")->rect().contains(label->geometry().adjusted(0, 0, -11, 0)));

    w.form.showPanel(RunView::Panel::Idle);
    EXPECT_EQ(w.form.size(), QSize(488, 218));
    EXPECT_TRUE(label->visibleRegion().isEmpty());
}

// Sets the controls to values that differ from the start state, so that an accessor returning a
// default or reading a neighbouring control is noticed.
TEST(Window, InterfacesReadTheControls) {
    Window w;
    w.combo("cmbb1")->setCurrentIndex(9);
    w.combo("cmbb2")->setCurrentIndex(12);
    w.combo("cmbb3")->setCurrentIndex(3);
    w.combo("cmbb4")->setCurrentIndex(1);
    w.combo("cmbb5")->setCurrentIndex(4);
    w.combo("showmodeccb")->setCurrentIndex(1);
    w.get<QRadioButton>("hwhandItem1")->click();
    w.check("swhand")->click();
    w.check("RTScb")->click();
    w.check("showunitcb")->click();
    // Steps the channel from 0 to 1, which also shows that the accessor reads the text written by
    // the arrows.
    w.get<UpDown>("UpDown2")->stepUp();
    w.edit("puedit")->setText(QStringLiteral("ab中"));
    // Each entry stands for its setting: "C0M10" is the tenth port, "Mark" mark parity.
    EXPECT_EQ(w.form.port(), TComPortNumber::pnCOM10);
    EXPECT_EQ(w.form.baudRate(), TBaudRate::br115200);
    EXPECT_EQ(w.form.dataBits(), TDataBits::DB8);
    EXPECT_EQ(w.form.stopBits(), TStopBits::SB1_5);
    EXPECT_EQ(w.form.parity(), TParity::Mark);
    // Parity goes by the position of the entry: index 3 gives Space, whatever its caption says.
    w.combo("cmbb5")->setCurrentIndex(3);
    EXPECT_EQ(w.form.parity(), TParity::Space);
    EXPECT_EQ(w.form.model(), DisplayModel::c_vfd);
    EXPECT_EQ(w.form.hwHandShaking(), THWHandShaking::hhRTSCTS);
    // Ticking the first radio button releases the second, and the result is hhNoneRTSON, which
    // differs from the hhNone of neither being ticked.
    w.get<QRadioButton>("hwhandItem0")->click();
    EXPECT_EQ(w.form.hwHandShaking(), THWHandShaking::hhNoneRTSON);
    EXPECT_EQ(w.form.swHandShaking(), TSWHandShaking::shXonXoff);
    EXPECT_FALSE(w.form.dtr());
    EXPECT_TRUE(w.form.rts());
    EXPECT_FALSE(w.form.nameTicked());
    EXPECT_TRUE(w.form.unitTicked());
    EXPECT_FALSE(w.form.printUnitTicked());
    EXPECT_EQ(w.form.channelText(), QStringLiteral("1"));
    // The accessor returns the hanzi as its two GB2312 bytes even in the print unit; that such a
    // character cannot be printed is left to the run's check.
    EXPECT_EQ(w.form.printUnitText(), QByteArray("ab\xD6\xD0"));

    // The bar shows a position past either end as that end.
    for (const auto& [asked, shown] : {std::pair{32, 32}, {66, 64}, {64, 64}, {-2, 0}}) {
        w.form.setProgressPosition(asked);
        EXPECT_EQ(w.form.progressPosition(), shown) << asked;
    }
}

// Both buttons get past the checks on the choices and fail deeper down, where the error is thrown
// and not reported by a message of its own. It must end in one standard report with the window
// still open.
TEST(Window, HandlersEndTheirErrorsInTheStandardReport) {
    // The port command with a device that is not there, and a run with no table.
    for (const char* button : {"Btnopencom", "btnpop"}) {
        Window w;
        w.form.show();
        // Index 0 is COM1, the port that config() maps to a missing device. With the remaining
        // settings valid, the port button gets as far as opening it.
        w.combo("cmbb1")->setCurrentIndex(0);
        w.combo("cmbb2")->setCurrentIndex(6);
        w.combo("cmbb3")->setCurrentIndex(3);
        w.combo("cmbb4")->setCurrentIndex(0);
        w.combo("cmbb5")->setCurrentIndex(0);
        // Choosing a model takes btnpop past the wrong-model message, so that the run stops at the
        // channel table that was not loaded.
        w.combo("showmodeccb")->setCurrentIndex(0);
        w.get<QPushButton>(button)->click();
        ASSERT_EQ(w.dialogs.messages.size(), 1) << button;
        const auto& report = w.dialogs.messages[0];
        EXPECT_TRUE(report.text.startsWith(QString::fromLatin1(button) == "btnpop"
                                               ? QStringLiteral("The channel table")
                                               : QStringLiteral("Error opening serial port")))
            << report.text.toStdString();
        EXPECT_EQ(report.caption, QStringLiteral("KIV仪表通讯软件"));
        EXPECT_EQ(report.icon, MessageIcon::Error);
        EXPECT_TRUE(w.form.isVisible()) << button;
    }
}

TEST(Window, QuitClosesThePortFirstThenTheWindow) {
    Window w;
    w.form.show();
    // Provides a port that really opens, since the mapped COM1 has no device. It is declared after
    // the window and so goes away before it, by which time the button has closed the port.
    test::SimulatedMeter meter;
    // The path must be set before openPort, which uses it in place of a port chosen in the window.
    w.session.setPortPath(meter.path());
    w.session.openPort(FixedPortChoices());
    ASSERT_TRUE(w.session.portOpen());
    w.get<QPushButton>("btnquit")->click();
    EXPECT_FALSE(w.session.portOpen());
    EXPECT_FALSE(w.form.isVisible());
    // Quitting with an open port is a normal end and must not ask or report anything.
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

// The one picture of the window, kept with the build for a look by eye. On an
// X server the picture is the server's own (WindowOnX11.Screenshot).
TEST(Window, Screenshot) {
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        GTEST_SKIP() << "the offscreen picture";
    }
    Window w;
    ASSERT_TRUE(w.showActive());
    // Without the environment variable the picture goes to the system's temporary directory, so
    // the test can also be run by hand.
    const QString dir =
        qEnvironmentVariable("KIVMETER_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/artifacts");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QImage image = w.form.grab().toImage();
    // A grabbed image has physical pixels; dividing by the device pixel ratio gives the logical
    // size, which is the same on a scaled display.
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(488, 218));
    EXPECT_TRUE(image.save(dir + QStringLiteral("/window.png")));
}
