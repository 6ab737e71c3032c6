#include "runtime/screen/scripted.hpp"

#include <utility>

#include <fmt/format.h>

#include "runtime/fields/charset.hpp"

namespace erp::screen {

namespace {

std::string shown_text(std::string_view latin1) {
    while (!latin1.empty() && latin1.back() == ' ') latin1.remove_suffix(1);
    return latin1_to_utf8(latin1);
}

}  // namespace

FieldSetting text_field(std::size_t offset, std::size_t width, std::string_view utf8) {
    std::string bytes = utf8_to_latin1(utf8);
    if (bytes.size() > width)
        throw ScreenError(fmt::format("texto '{}' maior que o campo de {} caracteres", utf8, width));
    bytes.resize(width, ' ');
    return {offset, std::move(bytes)};
}

ScriptedFrontEnd::ScriptedFrontEnd(std::vector<ScriptStep> steps) : steps_(std::move(steps)) {}

ScriptedFrontEnd& ScriptedFrontEnd::step(char letter, std::string_view event, std::vector<FieldSetting> fields) {
    steps_.push_back({letter, std::string(event), std::move(fields)});
    return *this;
}

ScriptedFrontEnd& ScriptedFrontEnd::leave_field(std::string_view label, FieldSetting typed, std::string_view check,
                                                std::vector<FieldSetting> others) {
    others.insert(others.begin(), std::move(typed));
    left_[steps_.size()] = std::string(label);
    steps_.push_back({'C', std::string(check), std::move(others)});
    return *this;
}

ScriptedFrontEnd& ScriptedFrontEnd::key(std::string_view name) {
    keys_[steps_.size()] = std::string(name);
    steps_.push_back(ScriptStep{});
    return *this;
}

ScriptedFrontEnd& ScriptedFrontEnd::use_descriptions(std::unique_ptr<DescribedKeys> keys) {
    described_ = std::move(keys);
    return *this;
}

ScriptedFrontEnd& ScriptedFrontEnd::answer(char letter) {
    answers_.push_back(letter);
    return *this;
}

std::vector<std::string> ScriptedFrontEnd::message_boxes() const {
    std::vector<std::string> out;
    for (const ShownDialog& d : dialogs_)
        if (d.kind == DialogKind::MessageBox) out.push_back(d.texts.at(0));
    return out;
}

std::vector<std::string> ScriptedFrontEnd::message_box_captions() const {
    std::vector<std::string> out;
    for (const ShownDialog& d : dialogs_)
        if (d.kind == DialogKind::MessageBox) out.push_back(d.texts.at(1));
    return out;
}

std::vector<long long> ScriptedFrontEnd::progress_counts() const {
    std::vector<long long> out;
    for (const ShownDialog& d : dialogs_)
        if (d.kind == DialogKind::Progress) out.push_back(std::stoll(d.texts.at(0)));
    return out;
}

void ScriptedFrontEnd::screen(ScreenCall& call) {
    const auto data = call.data();
    std::optional<RefusedField> refused = take_refused_field(call.screenset());
    if (refused && described_) described_->point_at(call, *refused);
    screens_.push_back({call.control_letter(), call.screenset(), std::string(data.data(), data.size()),
                        latin1_to_utf8(call.message()), latin1_to_utf8(call.help_text()), std::move(refused),
                        described_ ? described_->focus_name(call.screenset()) : std::string()});
    char letter = ' ';
    std::string event;
    if (pressing_) {
        if (described_->next(call, letter, event)) return call.raise(letter, event);
        pressing_ = false;
    }
    for (auto k = keys_.find(next_); k != keys_.end(); k = keys_.find(next_)) {
        if (!described_) throw ScreenError("roteiro com tecla sem as descrições das telas");
        ++next_;
        described_->press(call, k->second);
        if (described_->next(call, letter, event)) {
            pressing_ = true;
            return call.raise(letter, event);
        }
    }
    if (next_ == steps_.size())
        throw ScriptExhausted(fmt::format("roteiro esgotado: a tela {} pediu o passo {} de um roteiro de {}",
                                          call.screenset(), next_ + 1, steps_.size()));
    const auto left = left_.find(next_);
    const ScriptStep& s = steps_[next_++];
    for (const FieldSetting& f : s.fields) {
        call.set(f.offset, f.bytes);
        typed_.push_back({{}, f.offset, f.bytes.size()});
    }
    // A scripted step is no field's, unless it leaves one.
    if (left != left_.end()) set_event_field({left->second, s.fields.front().bytes, s.fields.front().offset,
                                                    s.fields.front().bytes.size()});
    else set_event_field({});
    set_leaving(false);   // a scripted close comes as the mode byte "F"
    call.raise(s.letter, s.event);
}

void ScriptedFrontEnd::record(DialogKind kind, std::vector<std::string_view> texts) {
    ShownDialog d{kind, {}};
    for (std::string_view t : texts) d.texts.push_back(shown_text(t));
    dialogs_.push_back(std::move(d));
}

void ScriptedFrontEnd::message_box(std::string_view text, std::string_view caption) {
    record(DialogKind::MessageBox, {text, caption});
}

void ScriptedFrontEnd::wait_indicator(bool on, std::string_view help_text) {
    record(on ? DialogKind::WaitOn : DialogKind::WaitOff, {help_text});
}

char ScriptedFrontEnd::options_question(char request, std::string_view help_text) {
    char a = 'N';
    if (!answers_.empty()) {
        a = answers_.front();
        answers_.pop_front();
    }
    record(DialogKind::Options, {std::string_view(&request, 1), help_text, std::string_view(&a, 1)});
    return a;
}

void ScriptedFrontEnd::about_box(std::string_view version, std::string_view date, std::string_view program_id) {
    record(DialogKind::About, {version, date, program_id});
}

void ScriptedFrontEnd::help_viewer(char operation, std::string_view key, std::string_view program_id) {
    record(DialogKind::Help, {std::string_view(&operation, 1), key, program_id});
}

void ScriptedFrontEnd::progress(const ScreenProgress& progress) {
    const std::string count = std::to_string(progress.count);
    record(DialogKind::Progress, {count, progress.help_text});
}

std::vector<FieldDef> ScriptedFrontEnd::entry_fields(std::string_view screenset) {
    return described_ ? described_->entry_fields(screenset) : std::vector<FieldDef>{};
}

std::vector<FieldDef> ScriptedFrontEnd::take_typed(std::string_view screenset) {
    std::vector<FieldDef> out = std::exchange(typed_, {});
    if (described_)
        for (FieldDef& f : described_->take_typed(screenset)) out.push_back(std::move(f));
    return out;
}

}  // namespace erp::screen
