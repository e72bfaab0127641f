package com.hovarin.kvsdk.web;

/** Stands in for the SDK's kinds of web view. */
public enum ZephWebType {
    DEFAULT,
    PAY
}
