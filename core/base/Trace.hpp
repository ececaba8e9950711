#pragma once
// The switchable log of the system: every channel writes to the host log only while ClientConfig::showLog
// is set. The optional context is the object the message concerns: its name follows the message.
#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/handle.hpp"
#include "host/core/object.hpp"

class Trace {
  public:
    Trace() = delete;

    // A host object (for the call or kept as a handle) or a plain name; none, null or gone adds nothing.
    class Context {
      public:
        Context() = default;
        Context(std::nullptr_t) {}
        Context(const char* name) : name_(name ? name : "") {}
        Context(std::string_view name) : name_(name) {}
        Context(const std::string& name) : name_(name) {}
        Context(const host::Object* object)
            : name_(object ? std::string_view(object->name()) : std::string_view()) {}
        Context(const host::Handle<host::Object>& object) : Context(object.get()) {}
        std::string_view name() const { return name_; }

      private:
        std::string_view name_;
    };

    static void Log(std::string_view message, Context context = {});
    static void LogWarning(std::string_view message, Context context = {});
    static void LogError(std::string_view message, Context context = {});
    // Two further debug channels, written at normal severity.
    static void Qebo(std::string_view message);
    static void Tavik(std::string_view message);
};
