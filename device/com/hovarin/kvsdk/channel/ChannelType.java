package com.hovarin.kvsdk.channel;

import kiln.sdk.StandIn;

/** Stands in for the SDK's login channel: one object for each channel number. */
public final class ChannelType {
    private final int id;

    private ChannelType(int id) {
        this.id = id;
    }

    public static ChannelType getChannel(int id) {
        StandIn.call(ChannelType.class.getName(), "getChannel", void.class, id);
        return new ChannelType(id);
    }

    public int getChannelId() {
        return id;
    }

    @Override
    public String toString() {
        return "ChannelType(" + id + ")";
    }
}
