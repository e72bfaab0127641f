package com.hovarin.push.bean;

/** Stands in for the push SDK's kinds of account request. */
public enum PushEventType {
    REGISTER_PUSH,
    UNREGISTER_PUSH,
    ADD_TAGS,
    REMOVE_TAGS,
    RESET_TAGS,
    CLEAR_DEVICE_TOKEN
}
