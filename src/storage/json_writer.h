#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace kg {

// Writes JSON for people and scripts: the outer two levels one item to a line, the
// records inside them each on a line of its own. It collects the text for take(), or
// writes it to a stream as it goes, a chunk at a time, so that a large file's text never
// stands whole in memory.
class JsonWriter {
public:
    JsonWriter() = default;
    explicit JsonWriter(std::ostream& sink);

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void key(std::string_view name);

    void string(std::string_view utf8);
    void boolean(bool value);
    void integer(std::int64_t value);
    void null();
    // The shortest text that reads back as the same 32-bit float; JSON has no
    // infinities or NaN, so those are written as the strings "Infinity", "-Infinity", "NaN".
    void real(float value);
    // The same for a value computed in double precision: the shortest text of that double.
    void real(double value);

    // The text collected, for a writer without a sink.
    std::string take();
    // The rest of the text written to the sink.
    void finish();

private:
    struct Level {
        bool empty = true;
        bool oneLine = false;
    };

    void open(char bracket);
    void close(char bracket);
    void beforeItem();
    void newLine(std::size_t depth);
    void quoted(std::string_view utf8);
    // `shortest` is the value's round-trip text.
    void number(double value, std::string_view shortest);
    void flush();

    std::ostream* m_sink = nullptr;
    std::string m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

} // namespace kg
