/*
 * Defines a GObject subclass of GAppLaunchContext that answers GIO's request for a start-up id
 * with one fixed beforehand. NewStartupLaunchContext fills the instance after its init has run;
 * StartupNotifyId, installed in the class, later reports the hand-over through the callback and
 * returns the id.
 */
#include "pm/gio/startup_launch_context.h"

#include <string.h>

namespace pm::gio {

namespace {

struct StartupLaunchContext {
    // Must stay the first field: GObject casts between the instance and its parent type by
    // address.
    GAppLaunchContext parent;
    char* startupId;
    const std::function<void()>* taken;
};

struct StartupLaunchContextClass {
    GAppLaunchContextClass parent;
};

G_DEFINE_TYPE(StartupLaunchContext, startup_launch_context, G_TYPE_APP_LAUNCH_CONTEXT)

char* StartupNotifyId(GAppLaunchContext* context, GAppInfo*, GList*) {
    auto* self = reinterpret_cast<StartupLaunchContext*>(context);
    if (!self->startupId || !*self->startupId) return nullptr;
    if (self->taken && *self->taken) (*self->taken)();
    // A fresh copy, because the caller frees the returned id while the context keeps its own until
    // Finalize.
    return g_strdup(self->startupId);
}

void Finalize(GObject* object) {
    g_free(reinterpret_cast<StartupLaunchContext*>(object)->startupId);
    // The parent's finalize has to run last, as it releases the rest of the object.
    G_OBJECT_CLASS(startup_launch_context_parent_class)->finalize(object);
}

void startup_launch_context_class_init(StartupLaunchContextClass* klass) {
    G_OBJECT_CLASS(klass)->finalize = Finalize;
    G_APP_LAUNCH_CONTEXT_CLASS(klass)->get_startup_notify_id = StartupNotifyId;
}

void startup_launch_context_init(StartupLaunchContext* context) {
    context->startupId = nullptr;
    context->taken = nullptr;
}

}  // namespace

GAppLaunchContext* NewStartupLaunchContext(const char* startupId, const std::function<void()>& taken) {
    auto* context = static_cast<StartupLaunchContext*>(g_object_new(startup_launch_context_get_type(), nullptr));
    context->startupId = g_strdup(startupId);
    // Only the address is kept, so a temporary function passed here would dangle by the time GIO
    // asks for the id.
    context->taken = &taken;
    return G_APP_LAUNCH_CONTEXT(context);
}

}  // namespace pm::gio
